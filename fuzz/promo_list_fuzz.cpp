// libFuzzer target for what the cross-promotion download brings: any text must cut into list
// lines, and any bytes must be read or refused as a picture, without a crash or a sanitizer
// report; accepted lines always carry the fields they were cut from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/http_client.hpp"
#include "engine/platform/picture.hpp"
#include "game/platform/promo_list.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& line : game::platform::ParsePromoList(text, "app1")) {
        if (line.kind == game::platform::PromoLine::Kind::Accepted && line.fieldCount < 3) std::abort();
        if (line.line.empty() || line.line.size() > size) std::abort();
        engine::IsWebAddress(line.link);
    }
    auto picture = engine::ReadPicture(std::string(text), {});
    if (picture && (picture->width <= 0 || picture->height <= 0 || picture->width > 2048)) std::abort();
    return 0;
}

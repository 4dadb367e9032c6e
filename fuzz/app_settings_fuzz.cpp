// libFuzzer target for the build's settings file (app_settings.json): any text must be read or
// refused without a crash or a sanitizer report, and every text it takes answers its key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/app_settings.hpp"
#include "quiet_engine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = QuietEngine();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto values = engine::AppSettings::Parse(text, &error);
    if (!values && error.empty()) std::abort();  // a refusal always says why
    if (values) {
        engine::AppSettings settings;
        for (const auto& [key, value] : *values) settings.Set(key, value);
        for (const auto& [key, value] : *values)
            if (settings.Text(key, "unset") != value) std::abort();
    }
    engine.log.ClearCaptured();
    return 0;
}

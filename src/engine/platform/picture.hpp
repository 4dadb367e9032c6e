#pragma once

#include <optional>
#include <string>

namespace engine {

// A downloaded picture: its encoded bytes and the size its header gives.
struct Picture {
    std::string format;  // "png", "jpeg" or "gif"
    int width = 0;
    int height = 0;
    std::string bytes;
};

struct PictureLimits {
    size_t maxBytes = 2 * 1024 * 1024;
    int maxSide = 2048;  // pixels, either side
};

// Reads a PNG, JPEG or GIF picture's header. Nothing, and a reason in `error`, when the bytes are
// no such picture or it is larger than the limits; nothing larger is ever decoded.
std::optional<Picture> ReadPicture(std::string bytes, const PictureLimits& limits = {},
                                   std::string* error = nullptr);

}  // namespace engine

/*
 * Identifies a picture by its leading bytes and reads its pixel size without decoding it.
 * ReadPicture tries PNG, GIF and JPEG in turn, then applies the same side limits to all three. PNG
 * and GIF keep the size at fixed offsets, while JpegSize has to search for it.
 */
#include "engine/platform/picture.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace engine {

namespace {

uint32_t Big32(const unsigned char* p) {
    // The casts come before the shifts because a byte of 0x80 or more shifted by 24 does not fit a
    // signed int.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
int Big16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}
int Little16(const unsigned char* p) {
    // GIF stores the low byte first: 0x80 0x02 is 128 + 512 = 640.
    return p[0] | (p[1] << 8);
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool JpegSize(const unsigned char* p, size_t n, int& w, int& h) {
    size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return false;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        size_t len = static_cast<size_t>(Big16(p + i + 2));
        // The length counts its own two bytes but not the marker: with 16, the next marker is at i
        // + 18.
        if (len < 2 || i + 2 + len > n) return false;
        // C4, C8 and CC lie in the same range but are not frame headers.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven bytes cover length, precision, height and width, so the reads up to p[i + 8]
            // stay inside the segment.
            if (len < 7) return false;
            h = Big16(p + i + 5);
            w = Big16(p + i + 7);
            return true;
        }
        i += 2 + len;
    }
    return false;
}

}  // namespace

std::optional<Picture> ReadPicture(std::string bytes, const PictureLimits& limits, std::string* error) {
    auto refuse = [&](const char* why) -> std::optional<Picture> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() > limits.maxBytes) return refuse("larger than the size limit");
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    Picture pic;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes hold the signature, the chunk length and type, and both sides.
    if (n >= 24 && std::equal(kPng, kPng + 8, p) && std::string_view(bytes).substr(12, 4) == "IHDR") {
        pic.format = "png";
        uint32_t w = Big32(p + 16), h = Big32(p + 20);
        // Checked before the cast to int, which would otherwise turn such a side negative and give
        // the wrong reason.
        if (w > 0x7fffffffu || h > 0x7fffffffu) return refuse("larger than the size limit");
        pic.width = static_cast<int>(w);
        pic.height = static_cast<int>(h);
    } else if (n >= 10 && (bytes.compare(0, 6, "GIF87a") == 0 || bytes.compare(0, 6, "GIF89a") == 0)) {
        pic.format = "gif";
        pic.width = Little16(p + 6);
        pic.height = Little16(p + 8);
    } else if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
        pic.format = "jpeg";
        if (!JpegSize(p, n, pic.width, pic.height)) return refuse("not a readable JPEG picture");
    } else {
        return refuse("not a PNG, JPEG or GIF picture");
    }
    if (pic.width <= 0 || pic.height <= 0) return refuse("a picture without pixels");
    if (pic.width > limits.maxSide || pic.height > limits.maxSide)
        return refuse("larger than the size limit");
    // Moved last, as p points into this string.
    pic.bytes = std::move(bytes);
    return pic;
}

}  // namespace engine

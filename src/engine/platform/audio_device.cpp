/*
 * Describes sound clips by reading their length from the WAV header, without loading samples, and
 * counts the requests a recording device has kept.
 */
#include "engine/platform/audio_device.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/engine.hpp"

namespace engine {

namespace {

uint32_t U32(const unsigned char* p) {
    // WAV numbers are little-endian. The top byte is widened to unsigned first, since a value of
    // 128 or more shifted by 24 would not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Reads the "fmt " and "data" chunks of a RIFF WAVE file for the clip's length.
bool WavLength(const std::string& file, float& seconds) {
    std::ifstream f(file, std::ios::binary);
    unsigned char head[12];
    if (!f.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    uint32_t byteRate = 0;
    // Bounds the walk to 64 chunks, so a file with a long run of other chunks is rejected instead
    // of being scanned to its end.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char ch[8];
        if (!f.read(reinterpret_cast<char*>(ch), 8)) return false;
        uint32_t size = U32(ch + 4);
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !f.read(reinterpret_cast<char*>(fmt), 16)) return false;
            byteRate = U32(fmt + 8);
            if (U16(fmt + 2) == 0) return false;  // no channels
            // Skips what is left of the chunk plus the pad byte that follows an odd size: a size
            // of 18 skips 2 more bytes, a size of 16 none.
            f.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(ch, "data", 4) == 0) {
            // The rate is still zero when the data chunk comes before the format chunk, so such a
            // file is refused rather than divided by zero.
            if (byteRate == 0) return false;
            // Size over bytes per second: 176400 bytes at 88200 bytes per second give 2 seconds.
            seconds = static_cast<float>(size) / static_cast<float>(byteRate);
            return true;
        } else {
            f.seekg(size + (size & 1), std::ios::cur);
        }
        if (!f) return false;
    }
    return false;
}

}  // namespace

std::shared_ptr<const AudioClip> LoadAudioClip(Engine& e, const std::string& path) {
    if (!e.resources.Exists(path, ".wav")) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    size_t slash = path.rfind('/');
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!WavLength(e.resources.FullPath(path, ".wav"), clip->length)) {
        LogError("sound {0} is not a readable WAV file", path);
        return nullptr;
    }
    return clip;
}

int RecordingAudioDevice::Count(const std::string& what) const {
    int n = 0;
    for (auto& c : calls) n += c.what == what;
    return n;
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace engine {

// The device's vibration: the plain buzz and three strengths of haptic impact.
enum class HapticKind { Plain, Light, Medium, Heavy };

const char* HapticKindName(HapticKind k);

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticKind kind) = 0;
};

// Desktop: no motor, so each request becomes a debug log line.
class LoggingHaptics : public Haptics {
public:
    void Play(HapticKind kind) override;
};

// Tests: keeps every request.
class RecordingHaptics : public Haptics {
public:
    void Play(HapticKind kind) override { played.push_back(kind); }
    std::vector<HapticKind> played;
};

}  // namespace engine

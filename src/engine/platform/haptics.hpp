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
    // A haptics user takes the service when it starts and gives it back when it ends.
    virtual void Init() {}
    virtual void Release() {}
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
    void Init() override { ++inits; }
    void Release() override { ++releases; }
    std::vector<HapticKind> played;
    int inits = 0;
    int releases = 0;
};

}  // namespace engine

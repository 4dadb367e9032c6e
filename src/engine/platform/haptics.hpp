#pragma once

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

// The device's vibration: a plain vibration and haptic impacts of three strengths.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Vibrate() = 0;
    virtual void Impact(HapticImpact strength) = 0;
};

}  // namespace engine

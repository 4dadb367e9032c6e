#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Haptics;
}

namespace game::platform {

// A haptics component for a scene object: it takes the haptics service while it lives, and gives
// a light impact on `Impact` when `vibrate` is set (nothing in the game sets it).
class VibrationController : public engine::Component {
public:
    // The controller created last, or null once it is gone.
    static VibrationController* instance();
    bool vibrate = false;

    void OnCreate() override;
    void OnDestroy() override;
    void Impact();

private:
    engine::Haptics* Service() const;
};

}  // namespace game::platform

#pragma once

namespace game::platform {

// Vibration requests: `None` is the device's plain vibration, the others haptic impacts.
enum class VibrateType { None = 0, Light = 1, Medium = 2, Heavy = 3 };

}  // namespace game::platform

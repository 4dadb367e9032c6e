#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// The member name is the clip name.
enum class SoundType { Click = 0, Death = 1, Eat = 2, End = 3, Evo = 4, Partner = 5 };
// None is the device's plain vibration.
enum class VibrateType { None = 0, Light = 1, Medium = 2, Heavy = 3 };

// The one gate for sound effects and vibration. Until the switches and players exist, requests
// are dropped, as with both switches off.
class SettingMgr : public core::Singleton<SettingMgr> {
public:
    void PlaySound(SoundType sound, bool isMusic) {}
    void Vibrate(VibrateType type) {}
};

}  // namespace game::progression

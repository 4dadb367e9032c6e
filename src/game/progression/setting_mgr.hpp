#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// The member name is the clip name.
enum class SoundType { Click = 0, Death = 1, Eat = 2, End = 3, Evo = 4, Partner = 5 };

// The player's sound and vibration switches in front of the sound player.
class SettingMgr : public core::Singleton<SettingMgr> {
public:
    static const char* SoundName(SoundType sound);
    // Plays the sound when sound is switched on.
    void PlaySound(SoundType sound, bool isMusic);
};

}  // namespace game::progression

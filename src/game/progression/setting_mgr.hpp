#pragma once

#include <string>

#include "game/core/singleton.hpp"
#include "game/platform/sound_type.hpp"
#include "game/platform/vibrate_type.hpp"

namespace game::progression {

// The request vocabularies, as callers of the switches name them.
using SoundType = platform::SoundType;
using VibrateType = platform::VibrateType;

// The player's sound and vibration switches, and the one gate through which the game asks for a
// sound or a vibration. The switches live only in the preference store (read at every request).
class SettingMgr : public core::Singleton<SettingMgr> {
public:
    bool IsMusicOn() const;
    bool IsVibrateOn() const;
    void SetMusicOn(bool on);
    void SetVibrateOn(bool on);

    static std::string SoundName(SoundType sound) { return platform::SoundTypeName(sound); }
    // Dropped when the sound switch is off.
    void PlaySound(platform::SoundType sound, bool isMusic = false);
    // Dropped when the vibration switch is off, and for a value that names no request.
    void Vibrate(platform::VibrateType type);

    const std::string musicKey = "OpenMusic";
    const std::string vibrateKey = "OpenVirate";
};

}  // namespace game::progression

#pragma once

#include <map>
#include <string>

#include "game/core/component_singleton.hpp"

namespace game::platform {

// Plays music and sound effects; lives on the start-up object.
class SoundMgr : public core::ComponentSingleton<SoundMgr> {
public:
    // Plays the effect of that name once; a repeat of one name within `repeatInterval` seconds of
    // game time is dropped (the time of the last accepted request stays, so a steady stream still
    // plays every interval).
    void PlaySound(const std::string& name);
    // Starts the looping music of that name.
    void PlayMusic(const std::string& name);

    // Game time of the last accepted effect request per name.
    std::map<std::string, float> lastPlayTimes;
    float repeatInterval = 0.1f;
};

}  // namespace game::platform

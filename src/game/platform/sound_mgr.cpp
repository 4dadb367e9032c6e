#include "game/platform/sound_mgr.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(SoundMgr);

void SoundMgr::PlaySound(const std::string& name) {
    float now = static_cast<float>(engine::Engine::Current()->time.time);
    if (auto it = lastPlayTimes.find(name); it != lastPlayTimes.end() && now - it->second < repeatInterval)
        return;
    lastPlayTimes[name] = now;
    // The clip itself plays once the audio output exists.
    engine::LogWrite(engine::LogLevel::Debug, "PlaySound " + name);
}

void SoundMgr::PlayMusic(const std::string& name) {
    engine::LogWrite(engine::LogLevel::Debug, "PlayMusic " + name);
}

}  // namespace game::platform

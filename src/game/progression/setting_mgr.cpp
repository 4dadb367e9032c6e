#include "game/progression/setting_mgr.hpp"

#include "engine/log/log.hpp"

namespace game::progression {

const char* SettingMgr::SoundName(SoundType sound) {
    switch (sound) {
        case SoundType::Click:
            return "Click";
        case SoundType::Death:
            return "Death";
        case SoundType::Eat:
            return "Eat";
        case SoundType::End:
            return "End";
        case SoundType::Evo:
            return "Evo";
        case SoundType::Partner:
            return "Partner";
    }
    return "";
}

void SettingMgr::PlaySound(SoundType sound, bool isMusic) {
    // The switches and the player come with the sound settings; until then the request is traced.
    engine::LogWrite(engine::LogLevel::Debug, engine::Format("PlaySound {0} {1}", SoundName(sound), isMusic));
}

}  // namespace game::progression

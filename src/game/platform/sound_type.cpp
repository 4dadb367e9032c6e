/*
 * Names a sound effect by a switch over its enum value.
 */
#include "game/platform/sound_type.hpp"

namespace game::platform {

std::string SoundTypeName(SoundType t) {
    // Without a default case, a compiler that checks enum switches can warn about a new member not
    // handled here.
    switch (t) {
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
    return std::to_string(static_cast<int>(t));
}

}  // namespace game::platform

#include "game/platform/sound_mgr.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(SoundMgr);

}  // namespace game::platform

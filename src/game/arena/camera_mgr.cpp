#include "game/arena/camera_mgr.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(CameraMgr);

}  // namespace game::arena

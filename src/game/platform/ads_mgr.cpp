#include "game/platform/ads_mgr.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(AdsMgr);

}  // namespace game::platform

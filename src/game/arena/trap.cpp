#include "game/arena/trap.hpp"

#include "engine/assets/component_registry.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(Trap);

}  // namespace game::arena

/*
 * Only registers the component; its small methods are inline in the header.
 */
#include "game/ui/battle/fish_info_proxy.hpp"

#include "engine/assets/component_registry.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(FishInfoProxy);

}  // namespace game::ui

/*
 * Registers ButtonCtrl with the component registry; its handlers are empty inline functions.
 */
#include "game/ui/menus/button_ctrl.hpp"

#include "engine/assets/component_registry.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ButtonCtrl);

}  // namespace game::ui

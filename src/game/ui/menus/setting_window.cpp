/*
 * Registers SettingWindow, whose hooks are defined inline in its header.
 */
#include "game/ui/menus/setting_window.hpp"

#include "engine/assets/component_registry.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(SettingWindow);

}  // namespace game::ui

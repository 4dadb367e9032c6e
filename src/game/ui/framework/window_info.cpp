/*
 * Hands each window setting to the field reader under a fixed name, so a renamed member must keep
 * its string to match existing templates.
 */
#include "game/ui/framework/window_info.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(WindowInfo);

void WindowInfo::Serialize(engine::FieldIO& io) {
    io("windowType", windowType);
    io("animType", animType);
    io("animTime", animTime);
    io("closeOnEmpty", closeOnEmpty);
    io("mask", mask);
    io("defaultPos", defaultPos);
    io("openPos", openPos);
    io("group", group);
}

}  // namespace game::ui

/*
 * Serializes the interactable flag, combines it with the enabled state and canvas groups, and
 * resets pointer state on deactivation.
 */
#include "engine/ui/selectable.hpp"

#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine::ui {

void Selectable::Serialize(FieldIO& io) {
    io("interactable", interactable);
}

bool Selectable::IsInteractable() const {
    return interactable && enabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnDeactivate() {
    // Otherwise only the exit and up events clear these flags.
    pointerInside_ = false;
    pointerDown_ = false;
}

}  // namespace engine::ui

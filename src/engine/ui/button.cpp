/*
 * Calls the click listeners, provided the button is active, enabled and interactable.
 */
#include "engine/ui/button.hpp"

#include "engine/assets/component_registry.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(Button);

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine::ui

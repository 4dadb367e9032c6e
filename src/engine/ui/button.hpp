#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_signal.hpp"

namespace engine::ui {

// A click target: a press and release over it calls the click listeners (over a copy of the
// list), when the button is interactable.
class Button : public Selectable {
public:
    Signal<> onClick;

    unsigned HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | Bit(PointerEventKind::Click);
    }
    void OnPointerClick(const PointerEventData&) override { Press(); }
    // A click from code; nothing when the button is not interactable or not active.
    void Press();
};

}  // namespace engine::ui

#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine::ui {

// A widget that can be pressed and becomes the selected object: a press on it selects it (when it
// is interactable), a press elsewhere deselects it.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    void Serialize(FieldIO& io) override;
    // Interactable itself and not under a canvas group that forbids it.
    bool IsInteractable() const;

    unsigned HandledPointerEvents() const override {
        return Bit(PointerEventKind::Enter) | Bit(PointerEventKind::Exit) | Bit(PointerEventKind::Down) |
               Bit(PointerEventKind::Up);
    }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerEnter(const PointerEventData&) override { pointerInside_ = true; }
    void OnPointerExit(const PointerEventData&) override { pointerInside_ = false; }
    void OnPointerDown(const PointerEventData&) override { pointerDown_ = true; }
    void OnPointerUp(const PointerEventData&) override { pointerDown_ = false; }
    void OnDeactivate() override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine::ui

#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game::ui {

// Press and hover feedback for a button: the target scales to `pressed` while held and to
// `hover` while the pointer is over it (or while it is the selected object), always relative to
// the scale it had when the component started. Every press plays the click sound, also when the
// component is disabled or `showPressed` is off.
class ButtonScale : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Handle<engine::Transform> tweenTarget;
    bool showHover = true;
    engine::Vector3 hover{1.03f, 1.03f, 1.03f};
    float hoverDuration = 0.2f;  // seconds of game time
    bool showPressed = true;
    engine::Vector3 pressed{0.97f, 0.97f, 0.97f};
    float pressedDuration = 0.2f;  // seconds of game time

    engine::Vector3 originScale{1, 1, 1};
    bool started = false;
    bool isPressed = false;

    void Serialize(engine::FieldIO& io) override;
    void OnFirstFrame() override { Start(); }

    void Press(bool down);
    void Hover(bool over);

    unsigned HandledPointerEvents() const override;
    bool ReceivesWhenDisabled() const override { return true; }
    void OnPointerEnter(const engine::ui::PointerEventData&) override { Hover(true); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { Hover(false); }
    void OnPointerDown(const engine::ui::PointerEventData&) override { Press(true); }
    void OnPointerUp(const engine::ui::PointerEventData&) override { Press(false); }

private:
    void Start();
    void TweenTo(engine::Vector3 scale, float duration);
};

}  // namespace game::ui

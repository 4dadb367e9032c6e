/*
 * Turns pointer events into scale tweens on a target, measured from a base scale captured once.
 * Press records the held state, and Hover checks it so that the two do not fight over the scale.
 */
#include "game/ui/framework/button_scale.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/event_system.hpp"
#include "game/progression/setting_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ButtonScale);

void ButtonScale::Serialize(engine::FieldIO& io) {
    io("tweenTarget", tweenTarget);
    io("showHover", showHover);
    io("hover", hover);
    io("hoverDuration", hoverDuration);
    io("showPressed", showPressed);
    io("pressed", pressed);
    io("pressedDuration", pressedDuration);
}

unsigned ButtonScale::HandledPointerEvents() const {
    using engine::ui::Bit;
    using engine::ui::PointerEventKind;
    return Bit(PointerEventKind::Enter) | Bit(PointerEventKind::Exit) | Bit(PointerEventKind::Down) |
           Bit(PointerEventKind::Up);
}

void ButtonScale::Start() {
    // The base scale is read a single time; reading it again in mid-tween would make a
    // half-pressed size the new normal.
    if (started) return;
    started = true;
    if (!tweenTarget) tweenTarget = transform();
    originScale = tweenTarget->localScale();
}

void ButtonScale::TweenTo(engine::Vector3 scale, float duration) {
    if (engine::Transform* t = tweenTarget.Get()) {
        engine::Tweens(engine()).Scale(t, scale, duration).SetEase(engine::Ease::InOutQuad);
    }
}

void ButtonScale::Press(bool down) {
    // Recorded before the enabled check, so the held state stays right even when no tween is
    // played.
    isPressed = down;
    if (down) progression::SettingMgr::Instance().PlaySound(progression::SoundType::Click, false);
    if (!enabled() || !showPressed) return;
    // A pointer event may come before the first frame, so the base scale is secured here too.
    Start();
    engine::Vector3 target = originScale;
    if (down) {
        // Component-wise product: a base of 2 with pressed at 0.97 gives 1.94.
        target = engine::Vector3::Scale(originScale, pressed);
    } else if (auto* es = engine().Get<engine::ui::EventSystem>();
               es && es->currentSelectedGameObject() == gameObject()) {
        // Released while selected, the button settles at its hover size instead of its base size.
        target = engine::Vector3::Scale(originScale, hover);
    }
    TweenTo(target, pressedDuration);
}

void ButtonScale::Hover(bool over) {
    if (!enabled() || !showHover || isPressed) return;
    Start();
    TweenTo(over ? engine::Vector3::Scale(originScale, hover) : originScale, hoverDuration);
}

}  // namespace game::ui

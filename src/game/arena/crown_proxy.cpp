/*
 * Scales the crown between nothing and its shown size with one tween at a time. IsWin picks the
 * direction, and a finished shrink reaches OnHidden, which switches the object off.
 */
#include "game/arena/crown_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(CrownProxy);

void CrownProxy::Serialize(engine::FieldIO& io) {
    io("shownScale", shownScale);
    io("tweenTime", tweenTime);
}

void CrownProxy::IsWin(bool win) {
    if (win) {
        ShowCrown();
    } else {
        HideCrown();
    }
}

void CrownProxy::ShowCrown() {
    // A shrink still running would otherwise compete with the growth for the same scale.
    tween.Kill();
    isWin = true;
    transform()->SetLocalScale({0, 0, 0});
    tween = engine::Tweens(engine()).Scale(transform(), shownScale, tweenTime).SetEase(engine::Ease::InQuad);
}

void CrownProxy::HideCrown() {
    tween.Kill();
    isWin = false;
    tween = engine::Tweens(engine())
                .Scale(transform(), 0.f, tweenTime)
                .SetEase(engine::Ease::InQuad)
                .OnComplete([this, self = engine::Handle<CrownProxy>(this)] {
                    // The component can be destroyed before the tween ends, so the handle is
                    // tested before the call.
                    if (self) OnHidden();
                });
}

void CrownProxy::HideNow() {
    tween.Kill();
    isWin = false;
    transform()->SetLocalScale({0, 0, 0});
    gameObject()->SetActive(false);
}

void CrownProxy::OnHidden() {
    gameObject()->SetActive(false);
}

}  // namespace game::arena

/*
 * Shows a countdown tip that lives only as long as it is fed. Each SetTip writes the text and
 * restarts the timer; once no update has come for HideDelay, OnFrame shrinks the tip and OnHidden
 * switches it off. Two scalings are kept apart: the whole tip grows and shrinks through
 * scaleTween_, while the number alone pops on its own transform. isShown is true from the first
 * SetTip until the shrinking starts.
 */
#include "game/ui/battle/tip_time_proxy.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/object_util.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(TipTimeProxy);

void TipTimeProxy::OnCreate() {
    background = gameObject()->GetComponent<engine::ui::Image>();
    tipText = core::ObjectUtil::FindChild<engine::ui::Text>(this, "txtTip");
}

void TipTimeProxy::OnActivate() {
    timer = 0;
    // The update that has just activated the tip has shown its number already; it must not pop
    // again on the next frame.
    if (!keepNumber_) lastNumber = 0;
    keepNumber_ = false;
}

void TipTimeProxy::OnDeactivate() {
    // A tip cut off by the end of the match pops in afresh at the next one.
    scaleTween_.Kill();
    // Needed so that the next SetTip takes the scale-in path again.
    isShown = false;
    timer = 0;
    keepNumber_ = false;
}

void TipTimeProxy::SetTip(arena::TipType kind, float seconds) {
    // Whole seconds, rounded up; "+ 0" turns a negative zero into zero.
    const float n = std::ceil(seconds) + 0.f;
    const std::string number = std::to_string(static_cast<long long>(n));
    engine::ui::Text* text = tipText.Get();
    if (kind == arena::TipType::Last) {
        core::ObjectUtilUi::SetAlpha(background.Get(), 0);
        if (text) text->SetText("<color=red>" + number + "</color>");
        // Pops once per whole second, however often updates come: 2.4 and 2.1 both give 3 and pop
        // once, then 1.9 gives 2 and pops again.
        if (n != lastNumber) {
            lastNumber = n;
            if (text) {
                text->transform()->SetLocalScale({0, 0, 0});
                engine::Tweens(engine())
                    .Scale(text->transform(), 1.f, kNumberPopTime)
                    .SetEase(engine::Ease::InCirc);
            }
        }
    } else if (kind == arena::TipType::Normal) {
        // Brings back the background that a Last tip made transparent.
        core::ObjectUtilUi::SetAlpha(background.Get(), 1);
        if (text) text->SetText(number + " " + refdata::RefLanguage::Get("seconds"));
    }
    timer = 0;
    // True when the tip is updated while still hidden; OnActivate then keeps lastNumber and clears
    // the flag. An update to a visible tip leaves it false.
    keepNumber_ = !gameObject()->activeInHierarchy();
    // Also covers an update during the shrinking, when isShown is already false: that tween is
    // killed so it cannot go on to hide the tip, and the tip grows from zero again.
    if (!isShown) {
        scaleTween_.Kill();
        transform()->SetLocalScale({0, 0, 0});
        scaleTween_ =
            engine::Tweens(engine()).Scale(transform(), 1.f, TweenTime).SetEase(engine::Ease::InOutCirc);
        isShown = true;
    }
}

void TipTimeProxy::OnFrame() {
    if (!isShown) return;
    timer += engine().time.deltaTime;
    if (timer < HideDelay) return;
    // Cleared before the tween starts, so the following frames return at the top instead of
    // starting the shrinking anew.
    isShown = false;
    timer = 0;
    scaleTween_.Kill();
    scaleTween_ = engine::Tweens(engine())
                      .Scale(transform(), 0.f, TweenTime)
                      .SetEase(engine::Ease::InOutCirc)
                      .OnComplete([self = engine::Handle<TipTimeProxy>(this)] {
                          // The handle makes the callback harmless if the tip is destroyed while
                          // shrinking.
                          if (auto* tip = self.Get()) tip->OnHidden();
                      });
}

void TipTimeProxy::OnHidden() {
    gameObject()->SetActive(false);
}

}  // namespace game::ui

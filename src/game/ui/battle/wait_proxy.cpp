/*
 * Shows the whole seconds left of a wait, fed by WaitTimeChange events that it hears only between
 * activation and deactivation. Each event writes the text, and one that brings a different number
 * also restarts the pop.
 */
#include "game/ui/battle/wait_proxy.hpp"

#include <cmath>
#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(WaitProxy);

using core::EventMgr;
using core::GameEvent;

void WaitProxy::OnCreate() {
    numberText = core::ObjectUtil::FindChild<engine::ui::Text>(this, "txtTime");
    if (auto* t = numberText.Get()) t->transform()->SetLocalScale({0, 0, 0});
}

void WaitProxy::OnActivate() {
    // With 0 as the last number, a first value above 0 counts as new, and its pop brings the text
    // back from zero scale.
    lastNumber = 0;
    // No digit of the last wait shows before the first number of this one.
    if (auto* t = numberText.Get()) {
        t->SetText("");
        t->transform()->SetLocalScale({0, 0, 0});
    }
    EventMgr::AddListener<GameEvent::WaitTimeChange>(this, &WaitProxy::OnWaitTimeChange);
    listening_ = true;
}

void WaitProxy::OnDeactivate() {
    StopListening();
}

void WaitProxy::OnDestroy() {
    StopListening();
}

void WaitProxy::StopListening() {
    // Deactivation and destruction both end here; the flag keeps the second call from removing the
    // listener again.
    if (!listening_) return;
    EventMgr::RemoveListener<GameEvent::WaitTimeChange>(this, &WaitProxy::OnWaitTimeChange);
    listening_ = false;
}

void WaitProxy::OnWaitTimeChange(const core::events::WaitTimeChange& args) {
    // Rounding up: 2.1 shows 3, 2.0 shows 2 and 0.3 still shows 1.
    int n = static_cast<int>(std::ceil(args.secondsLeft));
    if (n != lastNumber) {
        lastNumber = n;
        PopNumber();
    }
    if (auto* t = numberText.Get()) t->SetText(std::to_string(n));
}

void WaitProxy::PopNumber() {
    engine::ui::Text* t = numberText.Get();
    if (!t) return;
    t->transform()->SetLocalScale({0, 0, 0});
    engine::Tweens(engine()).Scale(t->transform(), 1.f, kPopTime).SetEase(engine::Ease::InCirc);
}

}  // namespace game::ui

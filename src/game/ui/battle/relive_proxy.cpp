/*
 * Drives the revive panel from two sides: SetData writes the killer line, and ReliveTimeChange
 * events move the fill and the seconds while the panel is active. The listener is added on
 * activation and taken off on deactivation or destruction, whichever comes first, with listening_
 * keeping the removal to one.
 */
#include "game/ui/battle/relive_proxy.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/render/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ReliveProxy);

using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;

void ReliveProxy::FindParts() {
    animator = gameObject()->GetComponent<engine::Animator>();
    timeText = ObjectUtil::FindChild<engine::ui::Text>(this, "imgRelive/txtTime");
    tipText = ObjectUtil::FindChild<engine::ui::Text>(this, "imgTip/txtTip");
    fillImage = ObjectUtil::FindChild<engine::ui::Image>(this, "imgRelive/imgFill");
    tipImage = ObjectUtil::FindChild<engine::ui::Image>(this, "imgTip");
}

void ReliveProxy::OnActivate() {
    // Back to the starting look, since the last countdown left the fill wherever its final event
    // put it. The tip starts at zero scale before the Show trigger fires.
    if (auto* fill = fillImage.Get()) fill->SetFillAmount(1);
    if (auto* tip = tipImage.Get()) tip->transform()->SetLocalScale({0, 0, 0});
    if (auto* a = animator.Get()) a->SetTrigger("Show");
    EventMgr::AddListener<GameEvent::ReliveTimeChange>(this, &ReliveProxy::OnReliveTimeChange);
    listening_ = true;
}

void ReliveProxy::OnDeactivate() {
    StopListening();
}

void ReliveProxy::OnDestroy() {
    StopListening();
}

// Called from both OnDeactivate and OnDestroy; the flag makes the second call, or one on a panel
// that was not activated, do nothing.
void ReliveProxy::StopListening() {
    if (!listening_) return;
    EventMgr::RemoveListener<GameEvent::ReliveTimeChange>(this, &ReliveProxy::OnReliveTimeChange);
    listening_ = false;
}

void ReliveProxy::OnReliveTimeChange(const core::events::ReliveTimeChange& args) {
    if (auto* fill = fillImage.Get()) fill->SetFillAmount(args.fractionLeft);
    // Rounded up, so 2.1 s left reads "3" and "0" appears only once the time has run out.
    auto seconds = static_cast<long long>(std::ceil(args.secondsLeft));
    if (auto* t = timeText.Get()) t->SetText(std::to_string(seconds));
}

void ReliveProxy::SetData(const std::string& killer) {
    // SetData may come before OnCreate has run, so the parts are looked up here when the tip text
    // is not known yet.
    if (!tipText) FindParts();
    if (auto* t = tipText.Get())
        t->SetText(refdata::RefLanguage::Get("You were killed by") + " <color=red>" + killer + "</color>");
}

}  // namespace game::ui

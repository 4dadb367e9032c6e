#include "game/ui/battle/wait_proxy.hpp"

#include <cmath>
#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(WaitProxy);

using core::EventMgr;
using core::GameEvent;

void WaitProxy::OnCreate() {
    numberText = core::ObjectUtil::FindChild<engine::ui::Text>(this, "txtTime");
}

void WaitProxy::OnActivate() {
    lastNumber = 0;
    EventMgr::AddListener(GameEvent::WaitTimeChange, this, &WaitProxy::OnWaitTimeChange);
    listening_ = true;
}

void WaitProxy::OnDeactivate() {
    StopListening();
}

void WaitProxy::OnDestroy() {
    StopListening();
}

void WaitProxy::StopListening() {
    if (!listening_) return;
    EventMgr::RemoveListener(GameEvent::WaitTimeChange, this, &WaitProxy::OnWaitTimeChange);
    listening_ = false;
}

void WaitProxy::OnWaitTimeChange(const core::EventArgs& args) {
    int n = static_cast<int>(std::ceil(args.Float(0)));
    lastNumber = n;
    if (auto* t = numberText.Get()) t->SetText(std::to_string(n));
}

}  // namespace game::ui

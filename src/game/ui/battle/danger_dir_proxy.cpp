/*
 * Keeps the shark arrows in step with ShowSharkNear while the widget is active. Each event's list
 * goes to RefreshArrows with functions that name the trap of an entry, name the trap of an arrow
 * and create an arrow. Storage, template copying and reset come from DirProxy.
 */
#include "game/ui/battle/danger_dir_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/ui/battle/dir_refresh.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(DangerDirProxy);

using core::EventMgr;
using core::GameEvent;

// Does not call the base version, which would also subscribe this widget to the fish list of
// ShowNear.
void DangerDirProxy::OnActivate() {
    Reset();
    EventMgr::AddListener<GameEvent::ShowSharkNear>(this, &DangerDirProxy::OnShowSharkNear);
    listening_ = true;
}

void DangerDirProxy::OnDeactivate() {
    StopListening();
}

void DangerDirProxy::OnDestroy() {
    StopListening();
}

void DangerDirProxy::StopListening() {
    // Deactivation and destruction both lead here, so the flag turns the second call into a no-op.
    if (!listening_) return;
    EventMgr::RemoveListener<GameEvent::ShowSharkNear>(this, &DangerDirProxy::OnShowSharkNear);
    listening_ = false;
}

void DangerDirProxy::OnShowSharkNear(const core::events::ShowSharkNear& args) {
    Refresh(args.nearTraps);
}

DirArrowItem* DangerDirProxy::CreateArrow(arena::Trap* trap) {
    return Keep(std::make_unique<DirArrowItem>(CopyTemplate(), trap));
}

void DangerDirProxy::Refresh(const std::vector<arena::NearTrapInfo>& list) {
    RefreshArrows(
        *this, list, [](const arena::NearTrapInfo& e) { return e.trap.Get(); },
        [](const DirArrowItem& a) { return a.trap.Get(); },
        [this](const arena::NearTrapInfo& e) { return CreateArrow(e.trap.Get()); });
}

}  // namespace game::ui

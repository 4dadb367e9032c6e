/*
 * Turns the battle time events into the clock text. It listens only between activation and
 * deactivation or destruction, and listening_ keeps the removal to one. ClockText is static and
 * uses no widget state.
 */
#include "game/ui/battle/time_proxy.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/component_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(TimeProxy);

using core::EventMgr;
using core::GameEvent;

void TimeProxy::OnCreate() {
    timeText = core::ObjectUtil::FindChild<engine::ui::Text>(this, "txt");
}

void TimeProxy::OnActivate() {
    EventMgr::AddListener<GameEvent::BattleTimeChang>(this, &TimeProxy::OnBattleTimeChange);
    listening_ = true;
}

void TimeProxy::OnDeactivate() {
    StopListening();
}

void TimeProxy::OnDestroy() {
    StopListening();
}

// Reached from both OnDeactivate and OnDestroy; the flag makes the later call a no-op.
void TimeProxy::StopListening() {
    if (!listening_) return;
    EventMgr::RemoveListener<GameEvent::BattleTimeChang>(this, &TimeProxy::OnBattleTimeChange);
    listening_ = false;
}

std::string TimeProxy::ClockText(float secondsLeft) {
    // The last tick may fall just below 0.
    long long s = std::max(static_cast<long long>(std::ceil(secondsLeft)), 0LL);
    char buf[16];
    // 75.3 s rounds up to 76 and gives "01:16"; 59.2 s gives "01:00". Both numbers stay below 60,
    // so the text is five characters and fits the buffer. A full hour wraps to "00:00".
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60 % 60, s % 60);
    return buf;
}

void TimeProxy::OnBattleTimeChange(const core::events::BattleTimeChang& args) {
    if (auto* t = timeText.Get()) t->SetText(ClockText(args.secondsLeft));
}

}  // namespace game::ui

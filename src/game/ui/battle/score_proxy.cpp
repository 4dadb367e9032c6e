/*
 * Keeps the leaderboard rows in line with the arena's fish list. OnCreate collects the rows, and
 * Refresh then runs once on activation and again on each RefreshRank event until the listener is
 * removed. Refresh relies on the list being in score order already: it copies the first entries
 * and sorts nothing.
 */
#include "game/ui/battle/score_proxy.hpp"

#include <algorithm>

#include "engine/assets/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/player.hpp"
#include "game/core/event_mgr.hpp"
#include "game/ui/battle/score_item.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ScoreProxy);

using core::EventMgr;
using core::GameEvent;

void ScoreProxy::OnCreate() {
    // Child order in the layout decides each row's role, because Refresh goes by index and takes
    // the last row for the own fish.
    for (const auto& child : gameObject()->children()) {
        if (auto* row = child->GetComponent<ScoreItem>()) rows.emplace_back(row);
    }
}

void ScoreProxy::OnActivate() {
    EventMgr::AddListener<GameEvent::RefreshRank>(this, &ScoreProxy::OnRefreshRank);
    listening_ = true;
    // A new match starts from the arena as it is now, not from the last match's rows.
    Refresh();
}

void ScoreProxy::OnDeactivate() {
    StopListening();
}

void ScoreProxy::OnDestroy() {
    StopListening();
}

void ScoreProxy::StopListening() {
    if (!listening_) return;
    EventMgr::RemoveListener<GameEvent::RefreshRank>(this, &ScoreProxy::OnRefreshRank);
    listening_ = false;
}

void ScoreProxy::OnRefreshRank(const core::events::RefreshRank&) {
    Refresh();
}

void ScoreProxy::Refresh() {
    // Guards the rows.back() below, which needs at least one row.
    if (rows.empty()) return;
    auto& arena = arena::ArenaMgr::Instance();
    const auto& list = arena.fishList();
    const size_t n = std::min(list.size(), static_cast<size_t>(kTopRows));
    // Spare top rows are switched off: with two fish in the list, rows 0 and 1 are filled and row
    // 2 is hidden.
    for (size_t i = 0; i < static_cast<size_t>(kTopRows) && i < rows.size(); ++i) {
        ScoreItem* row = rows[i].Get();
        if (!row) continue;
        row->gameObject()->SetActive(i < n);
        if (i < n) row->SetData(list[i].Get());
    }
    ScoreItem* own = rows.back().Get();
    if (!own) return;
    arena::Player* player = arena.player().Get();
    if (!player) {
        own->gameObject()->SetActive(false);
        return;
    }
    // SetData is virtual, so a PlayerScoreItem here also decides by the fish's place whether it is
    // shown.
    own->SetData(player);
}

}  // namespace game::ui

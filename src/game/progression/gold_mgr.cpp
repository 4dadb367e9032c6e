/*
 * Loads the gold balance and pays the rank reward, plain or multiplied, when the matching event
 * arrives. Rewards go through `AddGold` to `SetGold`, which updates the field and stores it before
 * dispatching, so listeners find the new balance in place.
 */
#include "game/progression/gold_mgr.hpp"

#include "game/arena/rank_mgr.hpp"
#include "game/core/clamped_sum.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"

namespace game::progression {

using core::EventMgr;
using core::GameEvent;

void GoldMgr::Init() {
    // Assigned directly, so loading neither writes the value back nor announces a change.
    gold = core::PrefsUtil::GetInt(goldKey, 0);
    AddListeners();
}

void GoldMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::Collect>(this, &GoldMgr::OnCollect);
    EventMgr::AddListener<GameEvent::Double>(this, &GoldMgr::OnDouble);
}

void GoldMgr::SetGold(int value) {
    gold = value;
    core::PrefsUtil::SetInt(goldKey, value);
    EventMgr::Dispatch<GameEvent::GoldChange>(gold);
}

void GoldMgr::AddGold(int amount) {
    SetGold(core::ClampedSum(gold, amount, "gold"));
}

int GoldMgr::RankReward(int rank) {
    if (rank == 1) return 200;
    if (rank == 2 || rank == 3) return 100;
    return 50;
}

int GoldMgr::GetRankReward() const {
    return RankReward(arena::RankMgr::Instance().GetPlayerRank());
}

void GoldMgr::DoubleReward(DoubleType type) {
    // Any type but `Thrice` doubles: second place gets 100 * 2 = 200, or 300 with `Thrice`.
    int times = type == DoubleType::Thrice ? 3 : 2;
    AddGold(GetRankReward() * times);
}

void GoldMgr::OnCollect(const core::events::Collect&) {
    AddGold(GetRankReward());
}

void GoldMgr::OnDouble(const core::events::Double& a) {
    DoubleReward(a.reward);
}

}  // namespace game::progression

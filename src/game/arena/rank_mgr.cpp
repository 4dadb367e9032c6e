/*
 * Rebuild makes an entry for each live fish of the arena, Sort puts the entries in final order,
 * and the rank getters read places straight from that order. Places asked for before Sort are
 * therefore just the start order.
 */
#include "game/arena/rank_mgr.hpp"

#include <utility>

#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"

namespace game::arena {

namespace {

// A fish gone from the scene counts as nothing.
int Score(const RankEntry& e) {
    const BasePlayer* p = e.player.Get();
    return p ? p->GetScore() : 0;
}
int Deaths(const RankEntry& e) {
    const BasePlayer* p = e.player.Get();
    return p ? p->DeathCount() : 0;
}

}  // namespace

RankEntry::RankEntry(BasePlayer* fish) : player(fish) {}

int RankEntry::GetRank() const {
    const auto& list = RankMgr::Instance().rankList;
    for (size_t i = 0; i < list.size(); ++i) {
        // Entries are matched by address, so an entry dropped by a later Rebuild must not be used
        // any more.
        if (list[i].get() == this) return static_cast<int>(i) + 1;
    }
    return 0;
}

void RankMgr::Rebuild() {
    rankList.clear();
    for (const auto& fish : ArenaMgr::Instance().fishList()) {
        if (BasePlayer* p = fish.Get()) rankList.push_back(std::make_unique<RankEntry>(p));
    }
}

void RankMgr::Sort() {
    // A bubble sort only swaps neighbours that are out of order, so full ties keep their order.
    const size_t n = rankList.size();
    // Written as i + 1 < n because n - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = 0; j + 1 < n - i; ++j) {
            const RankEntry& a = *rankList[j];
            const RankEntry& b = *rankList[j + 1];
            const int sa = Score(a);
            const int sb = Score(b);
            // Scores 5, 9, 9 with deaths 0, 2, 1 end as 9 with 1 death, 9 with 2, then 5.
            if (sa < sb || (sa == sb && Deaths(b) < Deaths(a))) std::swap(rankList[j], rankList[j + 1]);
        }
    }
}

int RankMgr::GetPlayerRank() const {
    int rank = 0;
    for (const auto& e : rankList) {
        const BasePlayer* p = e->player.Get();
        if (p && p->baseType == BaseType::Player) rank = e->GetRank();
    }
    return rank;
}

}  // namespace game::arena

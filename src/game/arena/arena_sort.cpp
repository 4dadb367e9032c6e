// ArenaMgr: the fish list sorted by distance and by score, and the marks on the fish tags after a
// score sort (the leader's crown, danger).

#include "game/arena/arena_mgr.hpp"

#include <limits>
#include <utility>
#include <vector>

#include "game/arena/base_player.hpp"
#include "game/arena/fish_info_proxy.hpp"
#include "game/arena/player.hpp"
#include "game/core/event_mgr.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

namespace {

// The exchange sort the arena has always used, on keys read beforehand: an entry moves past its
// neighbour when `after(its key, the neighbour's)`, so equal keys keep their order.
template <class List, class Key, class After>
void SortByKeys(List& list, std::vector<Key>& keys, After after) {
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = 0; j + 1 < n - i; ++j) {
            if (after(keys[j], keys[j + 1])) {
                std::swap(list[j], list[j + 1]);
                std::swap(keys[j], keys[j + 1]);
            }
        }
    }
}

}  // namespace

ArenaMgr::FishList& ArenaMgr::SortByDistance(FishList& list) {
    auto dist = [this](const engine::Handle<BasePlayer>& h) {
        BasePlayer* f = h.Get();
        return f ? DistanceToPlayer(f->transform()->position()) : std::numeric_limits<float>::max();
    };
    // Each key is read once; the exchange sort then moves keys and fish together (stable: equal
    // distances keep their order).
    std::vector<float>& keys = sortKeys_;
    keys.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) keys[i] = dist(list[i]);
    SortByKeys(list, keys, [](float a, float b) { return a > b; });
    return list;
}

void ArenaMgr::OnSortScore(const core::events::SortScore&) {
    SortByScore();
}

void ArenaMgr::SortByScore() {
    auto score = [](const engine::Handle<BasePlayer>& h) {
        BasePlayer* f = h.Get();
        return f ? f->GetScore() : std::numeric_limits<int>::min();
    };
    std::vector<int>& keys = scoreKeys_;
    keys.resize(fishList_.size());
    for (size_t i = 0; i < fishList_.size(); ++i) keys[i] = score(fishList_[i]);
    SortByKeys(fishList_, keys, [](int a, int b) { return a < b; });
    UpdateCrowns();
    EventMgr::Dispatch<GameEvent::RefreshRank>();
}

void ArenaMgr::UpdateCrowns() {
    if (fishList_.size() < 2) return;
    if (BasePlayer* first = fishList_[0].Get()) {
        if (FishInfoProxy* tag = first->fishInfoProxy.Get()) tag->SetProtectState(InfoState::Winner);
    }
    Player* ownFish = player_.Get();
    int own = ownFish ? ownFish->GetFishCount() : 0;
    // The scores SortByScore has just read lie in scoreKeys_, in the list's new order.
    for (size_t i = 1; i < fishList_.size(); ++i) {
        BasePlayer* f = fishList_[i].Get();
        if (!f) continue;
        FishInfoProxy* tag = f->fishInfoProxy.Get();
        if (!tag) continue;
        int count = f->GetMoveState() == MoveState::Death ? 0 : scoreKeys_[i];
        tag->SetTarget(count);
        tag->SetProtectState(own < count ? InfoState::Danger : InfoState::None);
    }
}

int ArenaMgr::GetRankIndex(const BasePlayer* fish) const {
    for (size_t i = 0; i < fishList_.size(); ++i) {
        if (fishList_[i].Get() == fish) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game::arena

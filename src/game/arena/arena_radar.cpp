// ArenaMgr: the radar lists of the bots and the sharks off the screen.

#include "game/arena/arena_mgr.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/player.hpp"
#include "game/arena/trap.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util_render.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

// Sends both radar lists afresh; RaiseShowNear also re-sorts the fish list by distance, so that
// list is in distance order after each call.
void ArenaMgr::OnUpdate() {
    RaiseShowNear();
    RaiseShowSharkNear();
}

namespace {

engine::Vector3 OwnPosition(const engine::Handle<Player>& player) {
    Player* p = player.Get();
    return p ? p->transform()->position() : engine::Vector3{};
}

}  // namespace

// Sorts nearest first, so the cap below keeps the closest off-screen bots. The own fish, inactive
// fish and dead handles are passed over and take no place in the list.
void ArenaMgr::RaiseShowNear() {
    std::vector<NearFishInfo> list;
    SortByDistance(fishList_);
    engine::Vector3 own = OwnPosition(player_);
    Player* ownFish = player_.Get();
    // Stays -1 without an own fish, so a bot at level 0 or more is then marked as danger; a bot at
    // -1 is not, since the comparison is strict.
    int ownLv = ownFish ? ownFish->GetChildLv() : -1;
    for (const auto& h : fishList_) {
        BasePlayer* f = h.Get();
        if (!f || f->baseType == BaseType::Player || !f->gameObject()->activeInHierarchy()) continue;
        engine::Vector3 pos = f->transform()->position();
        if (core::GameUtil::IsOnScreen(engine(), pos)) continue;
        // Comes after the on-screen test, so visible bots do not use up the cap; with the list
        // sorted, the fish left out are no nearer than those kept.
        if (list.size() >= kMaxNearFish) break;
        // The point one unit above the own fish stands for screen-up: a bot straight to the right
        // gets +90, one to the left -90.
        list.push_back(
            {RadarScale(pos), f->GetChildLv() > ownLv, h, SignedAngle(own + engine::Vector3(0, 1, 0), pos)});
    }
    // An empty list is sent as well, which tells listeners that no bot is off the screen any more.
    EventMgr::Dispatch<GameEvent::ShowNear>(std::move(list));
}

// Unlike the bots, the sharks are neither sorted nor capped: they go out in the order of traps_,
// each marked as dangerous.
void ArenaMgr::RaiseShowSharkNear() {
    std::vector<NearTrapInfo> list;
    engine::Vector3 own = OwnPosition(player_);
    for (const auto& h : traps_) {
        Trap* t = h.Get();
        if (!t) continue;
        engine::Vector3 pos = t->transform()->position();
        if (!core::GameUtil::IsNearScreen(pos, 2)) continue;
        list.push_back({RadarScale(pos), true, h, SignedAngle(own + engine::Vector3(0, 1, 0), pos)});
    }
    EventMgr::Dispatch<GameEvent::ShowSharkNear>(std::move(list));
}

float ArenaMgr::DistanceToPlayer(engine::Vector3 p) const {
    return engine::Vector3::Distance(p, OwnPosition(player_));
}

// Shrinks the icon in steps, by 0.05 for each full 2.5 units: at distance 6, floor(2.4) is 2 and
// the scale is 1.4.
float ArenaMgr::RadarScale(engine::Vector3 p) const {
    return 1.5f - 0.05f * std::floor(std::abs(DistanceToPlayer(p)) / 2.5f);
}

float ArenaMgr::SignedAngle(engine::Vector3 a, engine::Vector3 b) const {
    engine::Vector3 own = OwnPosition(player_);
    engine::Vector3 u = a - own, v = b - own;
    float lu = u.Magnitude(), lv = v.Magnitude();
    // A target on the own fish has no direction: report straight up rather than NaN.
    if (lu < 1e-6f || lv < 1e-6f) return 0;
    // Rounding can push the dot of two unit vectors just past 1, where acos would give NaN.
    float dot = std::clamp(engine::Vector3::Dot(u / lu, v / lv), -1.f, 1.f);
    float angle = std::acos(dot) * engine::kRad2Deg;
    // A positive z of the cross product means b lies counter-clockwise of a; acos alone gives no
    // side.
    float crossZ = u.x * v.y - u.y * v.x;
    return crossZ > 0 ? -angle : angle;
}

}  // namespace game::arena

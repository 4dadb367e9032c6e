// ArenaMgr: the search for a free place, kept clear of the centre, the eggs, the hazards and the own
// fish.

#include "game/arena/arena_mgr.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player.hpp"

namespace game::arena {

// Returns the first random point that passes IsFreePosition. When kFreeSearchTries points in a row
// fail, the last one drawn is returned untested, so a crowded rectangle still yields a point and
// the loop ends.
engine::Vector3 ArenaMgr::FindFreePosition(float xmin, float xmax, float ymin, float ymax,
                                           bool ignorePlayer) {
    engine::Vector3 p = RandomPoint(xmin, xmax, ymin, ymax);
    for (int i = 0; i < kFreeSearchTries; ++i) {
        if (IsFreePosition(p, ignorePlayer)) break;
        p = RandomPoint(xmin, xmax, ymin, ymax);
    }
    return p;
}

engine::Vector3 ArenaMgr::RandomPoint(float xmin, float xmax, float ymin, float ymax) {
    auto& rnd = engine().random;
    float x = rnd.Range(xmin, xmax);
    float y = rnd.Range(ymin, ymax);
    return {x, y, 0};
}

// All limits are inclusive: a point exactly at a limit counts as taken.
bool ArenaMgr::IsFreePosition(engine::Vector3 p, bool ignorePlayer) {
    if (engine::Vector2::Distance(lobbyCenter, engine::Vector2(p)) <= kCentreClearance) return false;
    // The snapshot holds the free eggs, the places planned so far, the hazards and the own fish,
    // so the live lists are not read during a layout.
    if (layout_.active) {
        if (layout_.eggs.AnyWithin(p, kEggSpacing)) return false;
        for (const engine::Vector3& at : layout_.hazards) {
            if (engine::Vector3::Distance(at, p) <= kTrapSpacing) return false;
        }
        return ignorePlayer || !layout_.hasOwn || !NearOwn(p, layout_.own);
    }
    // A handle that no longer resolves to an egg is skipped.
    for (const auto& h : freePartners_) {
        if (Partner* e = h.Get();
            e && engine::Vector3::Distance(e->transform()->position(), p) <= kEggSpacing) {
            return false;
        }
    }
    // Eggs planned by the start and not made yet lie there already.
    for (size_t i = nextPendingEgg_; i < pendingEggs_.size(); ++i) {
        // Entries before nextPendingEgg_ are already made and are covered by freePartners_ while
        // they lie free.
        if (engine::Vector3::Distance(pendingEggs_[i], p) <= kEggSpacing) return false;
    }
    for (const auto& h : trapObjects_) {
        if (engine::GameObject* t = h.Get();
            t && engine::Vector3::Distance(t->transform()->position(), p) <= kTrapSpacing) {
            return false;
        }
    }
    Player* own = player_.Get();
    if (ignorePlayer || !own) return true;
    return !NearOwn(p, own->transform()->position());
}

bool ArenaMgr::NearOwn(engine::Vector3 p, engine::Vector3 ownAt) {
    // The test is a square, not a circle: with a clearance of 5, an offset of (4, 4) is near
    // although its distance is about 5.66.
    engine::Vector3 d = p - ownAt;
    return std::abs(d.x) <= kPlayerClearance && std::abs(d.y) <= kPlayerClearance;
}

static_assert(ArenaMgr::kEggSpacing <= EggPlaces::kBucket / 2,
              "egg tests must stay within the buckets' reach");

}  // namespace game::arena

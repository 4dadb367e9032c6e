#pragma once

#include <limits>

#include "engine/math/vector.hpp"
#include "engine/scene/game_object.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/partner.hpp"

namespace fishsim {

// Where a steering bot heads from `from` (not normalised): towards the nearest free egg in play,
// or back towards the arena centre when there is none.
inline engine::Vector2 EggSteerDirection(engine::Vector3 from) {
    engine::Vector2 dir{-from.x, -from.y};
    float best = std::numeric_limits<float>::max();
    for (const auto& h : game::arena::ArenaMgr::Instance().freePartners()) {
        const game::arena::Partner* egg = h.Get();
        if (!egg || !egg->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 p = egg->transform()->position();
        const float d = (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y);
        if (d < best) {
            best = d;
            dir = {p.x - from.x, p.y - from.y};
        }
    }
    return dir;
}

}  // namespace fishsim

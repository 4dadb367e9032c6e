#include "autopilot/egg_steering.hpp"

#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"

namespace autopilot {

engine::Vector2 EggSteerDirection(engine::Vector3 from) {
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

game::arena::Player* SteerableOwnFish() {
    if (game::arena::MatchMgr::Instance().State() != game::arena::MatchState::Game) return nullptr;
    game::arena::Player* own = game::arena::PlayerMgr::Instance().player().Get();
    if (!own || !own->gameObject()->activeInHierarchy()) return nullptr;
    return own;
}

engine::Vector2 StickPress(const engine::Engine& e) {
    return {e.platform.device.screenWidth * 0.5f, e.platform.device.screenHeight * 0.3f};
}

std::optional<engine::Vector2> StickTowardsEgg(engine::Vector2 press, engine::Vector3 from) {
    const engine::Vector2 dir = EggSteerDirection(from);
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len < 1e-4f) return std::nullopt;
    return engine::Vector2{press.x + dir.x / len * kStickReach, press.y + dir.y / len * kStickReach};
}

}  // namespace autopilot

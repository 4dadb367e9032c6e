#include "game/arena/arena_mgr.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::arena {

PartnerSpawn ArenaMgr::SpawnPartnerUnder(engine::Transform* parent, PartnerType type) {
    PartnerSpawn out;
    out.position = FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
    engine::GameObject* go = core::PoolMgr::Instance().Spawn("Env", "Partner", parent, false, false);
    Partner* p = go ? go->GetComponent<Partner>() : nullptr;
    if (!p) return out;
    p->Refresh();
    p->SetType(type);
    freePartners.emplace_back(p);
    p->SpawnAnim();
    out.partner = p;
    return out;
}

engine::Vector3 ArenaMgr::FindFreePosition(float xmin, float xmax, float ymin, float ymax,
                                           bool ignorePlayer) {
    engine::Vector3 p = RandomPoint(xmin, xmax, ymin, ymax);
    for (int i = 0; i < 50; ++i) {
        if (IsFreePosition(p, ignorePlayer)) break;
        p = RandomPoint(xmin, xmax, ymin, ymax);
    }
    return p;
}

engine::Vector3 ArenaMgr::RandomPoint(float xmin, float xmax, float ymin, float ymax) {
    auto& rnd = engine::Engine::Current()->random;
    float x = rnd.Range(xmin, xmax);
    float y = rnd.Range(ymin, ymax);
    return {x, y, 0};
}

bool ArenaMgr::IsFreePosition(engine::Vector3 p, bool ignorePlayer) {
    if (engine::Vector2::Distance(lobbyCenter, engine::Vector2(p)) <= 8) return false;
    for (const auto& h : freePartners) {
        if (Partner* e = h.Get(); e && engine::Vector3::Distance(e->transform()->position(), p) <= 2)
            return false;
    }
    for (const auto& h : trapObjects) {
        if (engine::GameObject* t = h.Get();
            t && engine::Vector3::Distance(t->transform()->position(), p) <= 2.5f) {
            return false;
        }
    }
    Player* own = player.Get();
    if (ignorePlayer || !own) return true;
    engine::Vector3 d = p - own->transform()->position();
    return !(std::abs(d.x) <= 4 && std::abs(d.y) <= 4);
}

int ArenaMgr::GetRankIndex(const BasePlayer* fish) const {
    for (size_t i = 0; i < fishList.size(); ++i) {
        if (fishList[i].Get() == fish) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game::arena

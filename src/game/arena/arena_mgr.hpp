#pragma once

#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "game/core/singleton.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::arena {

class BasePlayer;
class Partner;
class Player;
enum class PartnerType;

// A follower made under a fish, with the free position drawn for it (which nobody uses).
struct PartnerSpawn {
    engine::Vector3 position{};
    engine::Handle<Partner> partner;
};

// Grows with the features that use it; start-up only needs these calls for now.
class ArenaMgr : public core::Singleton<ArenaMgr> {
public:
    static constexpr float kHalfSize = 48.5f;

    void Init() {}
    void OnUpdate() {}
    void Clear() {}

    // A fresh follower object under `parent`, set up as a free egg of that type.
    PartnerSpawn SpawnPartnerUnder(engine::Transform* parent, PartnerType type);
    engine::Vector3 FindFreePosition(float xmin, float xmax, float ymin, float ymax, bool ignorePlayer);
    engine::Vector3 RandomPoint(float xmin, float xmax, float ymin, float ymax);
    bool IsFreePosition(engine::Vector3 p, bool ignorePlayer);
    // 0-based place in the fish list, -1 when absent.
    int GetRankIndex(const BasePlayer* fish) const;

    float halfWidth = kHalfSize;
    float halfHeight = kHalfSize;
    engine::Vector2 lobbyCenter{};
    engine::Handle<Player> player;
    std::vector<engine::Handle<Partner>> freePartners;
    std::vector<engine::Handle<BasePlayer>> fishList;
    std::vector<engine::Handle<engine::GameObject>> trapObjects;
};

}  // namespace game::arena

/*
 * Both components build their rows once, in OnCreate, from the serialized step and length.
 * CreateWall clones its own tile and places the copies in world coordinates, while SortCube takes
 * pooled tiles and places them relative to itself. A step that is not positive is logged and gives
 * no row.
 */
#include "game/arena/wall.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(CreateWall);
FISH_REGISTER_COMPONENT(SortCube);

void CreateWall::Serialize(engine::FieldIO& io) {
    io("wallGO", wallGO);
    io("addPos", addPos);
    io("length", length);
    io("isVertical", isVertical);
}

void CreateWall::OnCreate() {
    engine::GameObject* tile = wallGO.Get();
    if (!tile) {
        engine::LogError("CreateWall {0}: no tile", name());
        return;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!(addPos > 0)) {
        engine::LogError("CreateWall {0}: step {1} is not positive", name(), addPos);
        tile->SetActive(false);
        return;
    }
    // Rounded up so the row is covered to its end: length 10 with step 3 gives 4 copies, at -5,
    // -2, 1 and 4.
    int n = static_cast<int>(std::ceil(length / addPos));
    float a = -length / 2;
    // The tile supplies only the coordinate across the row; along the row the copies are centred
    // on world 0.
    engine::Vector3 t = tile->transform()->position();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* copy = engine().Instantiate(tile, transform(), false);
        if (copy)
            copy->transform()->SetPosition(isVertical ? engine::Vector3(t.x, a, 0)
                                                      : engine::Vector3(a, t.y, 0));
        a += addPos;
    }
    tile->SetActive(false);
}

void SortCube::Serialize(engine::FieldIO& io) {
    io("dis", dis);
    io("length", length);
    io("isVertical", isVertical);
}

void SortCube::OnCreate() {
    SpawnRow(1);
    SpawnRow(-1);
}

// The direction is 1 or -1 and sets the side the row grows to.
void SortCube::SpawnRow(int direction) {
    if (!(dis > 0)) {
        engine::LogError("SortCube {0}: step {1} is not positive", name(), dis);
        return;
    }
    // The default sizes give 67.5 / 6.5, rounded up to 11 tiles a side, the last at 71.5.
    int n = static_cast<int>(std::ceil(length / dis));
    float offset = 0;
    auto& pool = core::PoolMgr::Instance();
    for (int i = 0; i < n; ++i) {
        // Stepped before placing, so neither row puts a tile on the centre and the two do not
        // overlap.
        offset += static_cast<float>(direction) * dis;
        engine::GameObject* go = pool.Spawn("Env", gameObject()->name(), transform(), false, false);
        if (!go) return;  // the pool has logged the missing template
        go->transform()->SetLocalPosition(isVertical ? engine::Vector3(0, offset, 0)
                                                     : engine::Vector3(offset, 0, 0));
    }
}

}  // namespace game::arena

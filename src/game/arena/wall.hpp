#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
}

namespace game::arena {

// Lays out a row of copies of one tile along the arena border when the scene is made, centred on
// the row's middle, and hides the tile itself.
class CreateWall : public engine::Component {
public:
    engine::Handle<engine::GameObject> wallGO;
    float addPos = 1;  // world units from one copy to the next
    float length = 0;  // world units the row covers
    bool isVertical = false;

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
};

// A background strip: pooled tiles named like this object, `dis` apart, reaching `length` to each
// side of it.
class SortCube : public engine::Component {
public:
    float dis = 6.5f;      // units of this object's space between two tiles
    float length = 67.5f;  // the same units, to each side
    bool isVertical = false;

    void SpawnRow(int direction);

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
};

}  // namespace game::arena

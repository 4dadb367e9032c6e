#pragma once

#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game::progression {
class ShopItem;
}

namespace game::ui {

// One cell of the shop carousel around its scene object: the skin preview it spawned once, drawn
// black while the skin is locked.
class ShopItemCell {
public:
    explicit ShopItemCell(engine::GameObject* cell);

    void SetData(progression::ShopItem* bound);
    void Refresh();
    void ApplyLockTint();
    void Clear();
    // World x of the cell object (canvas world space: 100 canvas units to a world unit).
    float WorldX() const;

    engine::Handle<engine::ui::RectTransform> rect;
    engine::Handle<engine::GameObject> root;
    progression::ShopItem* item = nullptr;
};

}  // namespace game::ui

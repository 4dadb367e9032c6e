/*
 * Ties a carousel cell's scene object to a shop item. SetData binds the item, spawns its preview
 * if the cell has none, turns the cell on and refreshes it; a refresh updates the item first and
 * then tints the images from its state.
 */
#include "game/ui/shop/shop_item_cell.hpp"

#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/shop_item.hpp"

namespace game::ui {

ShopItemCell::ShopItemCell(engine::GameObject* cell) : root(cell) {
    if (cell) rect = cell->GetComponent<engine::ui::RectTransform>();
}

void ShopItemCell::SetData(progression::ShopItem* bound) {
    item = bound;
    engine::GameObject* go = root.Get();
    if (!go) return;
    // A cell that already has a child keeps it whatever item is bound, so a cell must go on
    // getting the same skin.
    if (item && go->children().empty())
        core::PoolMgr::Instance().Spawn("Skin", item->GetItemId(), go->transform(), false);
    go->SetActive(true);
    Refresh();
}

void ShopItemCell::Refresh() {
    if (!item) return;
    // The tint reads the item's state, so the item has to be brought up to date first.
    item->Refresh();
    ApplyLockTint();
}

void ShopItemCell::ApplyLockTint() {
    engine::GameObject* go = root.Get();
    if (!go || !item) return;
    const engine::Color tint =
        item->state == progression::ItemState::Lock ? engine::Color{0, 0, 0, 1} : engine::Color::white();
    std::vector<engine::ui::Image*> images;
    go->GetComponentsInChildren(images, true);
    for (auto* image : images) image->color = tint;
}

void ShopItemCell::Clear() {
    item = nullptr;
    if (auto* go = root.Get()) go->SetActive(false);
}

float ShopItemCell::WorldX() const {
    auto* go = root.Get();
    return go ? go->transform()->position().x : 0.f;
}

}  // namespace game::ui

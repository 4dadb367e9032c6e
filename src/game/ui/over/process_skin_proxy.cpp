/*
 * Shows one shop item as the next skin to aim for. SetData drives it: it returns the old preview
 * to the pool, stores the item and, by unlock type, either lays out the progress view with a new
 * preview or hides the whole object. While active it listens for clicks, which go to the item and
 * may switch to the buy icon, and for shop changes, which rewrite the texts.
 */
#include "game/ui/over/process_skin_proxy.hpp"

#include <vector>

#include "engine/assets/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/shop_item.hpp"
#include "game/ui/framework/set_active.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ProcessSkinProxy);

using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;
using progression::UnlockResult;
using refdata::UnlockType;

void ProcessSkinProxy::Init() {
    // Init has to run before the first activation, because OnActivate binds the click only if the
    // button is already known.
    button = ObjectUtil::FindChild<engine::ui::Button>(this, "btnProcess");
    eggIcon = ObjectUtil::FindChild<engine::ui::Image>(this, "btnProcess/imgEgg");
    buyIcon = ObjectUtil::FindChild<engine::ui::Image>(this, "btnProcess/imgBuy");
    taskText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnProcess/txtTask");
    progressText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnProcess/txtProgress");
    previewRoot = ObjectUtil::FindChild<engine::ui::RectTransform>(this, "fish");
}

void ProcessSkinProxy::OnActivate() {
    if (auto* b = button.Get()) b->onClick.AddListener(this, &ProcessSkinProxy::OnClick);
    EventMgr::AddListener<GameEvent::ShopInfoChange>(this, &ProcessSkinProxy::OnShopInfoChange);
}

void ProcessSkinProxy::OnDeactivate() {
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &ProcessSkinProxy::OnClick);
    EventMgr::RemoveListener<GameEvent::ShopInfoChange>(this, &ProcessSkinProxy::OnShopInfoChange);
}

void ProcessSkinProxy::SetData(progression::ShopItem* shopItem) {
    // The old preview goes before the item changes and before any early way out, so a hidden panel
    // keeps no pooled skin in use.
    ClearSkin();
    item = shopItem;
    if (!item) {
        Hide();
        return;
    }
    switch (item->row->unlockType) {
        case UnlockType::Gold:
            ShowProgress(true);
            break;
        case UnlockType::Task:
            ShowProgress(false);
            break;
        // Skins unlocked in any other way have no progress to show here.
        default:
            Hide();
            break;
    }
}

void ProcessSkinProxy::ShowProgress(bool gold) {
    FillTexts();
    SetActive(progressText.Get(), true);
    SetActive(buyIcon.Get(), false);
    // Egg icon and task description exclude each other: a gold skin shows the egg beside its
    // progress, a task skin shows the task's text instead.
    SetActive(eggIcon.Get(), gold);
    SetActive(taskText.Get(), !gold);
    if (auto* t = progressText.Get()) {
        auto* rect = t->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (rect) {
            const engine::Vector2 at = rect->anchoredPosition();
            // Only x depends on the kind of skin, 16 beside the egg and 0 without it; y stays as
            // laid out in the scene.
            rect->SetAnchoredPosition({gold ? kGoldTextX : kTaskTextX, at.y});
        }
    }
    ShowSkin();
}

void ProcessSkinProxy::FillTexts() {
    if (!item) return;
    if (auto* t = progressText.Get()) t->SetText(item->GetProgressText());
    if (auto* t = taskText.Get()) t->SetText(item->GetDesc());
}

void ProcessSkinProxy::ShowSkin() {
    if (!item) return;
    if (auto* root = previewRoot.Get())
        core::PoolMgr::Instance().Spawn("Skin", item->GetItemId(), root->transform());
}

void ProcessSkinProxy::ClearSkin() {
    auto* root = previewRoot.Get();
    if (!root) return;
    // A preview already returned stays under "fish" while inactive; filing it again would hand
    // the same object out twice.
    std::vector<engine::GameObject*> shown;
    // The active children are gathered first and despawned afterwards, so the list being walked
    // cannot change under the loop.
    for (const auto& child : root->gameObject()->children()) {
        if (child->activeSelf()) shown.push_back(child.get());
    }
    for (engine::GameObject* go : shown) core::PoolMgr::Instance().Despawn(go);
}

void ProcessSkinProxy::Hide() {
    gameObject()->SetActive(false);
}

void ProcessSkinProxy::ShowBuy() {
    SetActive(eggIcon.Get(), false);
    SetActive(taskText.Get(), false);
    SetActive(progressText.Get(), false);
    SetActive(buyIcon.Get(), true);
}

void ProcessSkinProxy::OnClick() {
    if (!item) return;
    const UnlockResult result = item->OnClick();
    // The other results leave the progress view as it is, so the player still sees what is
    // missing.
    if (result == UnlockResult::Unlocked || result == UnlockResult::Success) ShowBuy();
}

void ProcessSkinProxy::OnShopInfoChange(const core::events::ShopInfoChange&) {
    // Only the texts are renewed, not their visibility, so a change that arrives after ShowBuy
    // does not bring the progress view back.
    FillTexts();
}

}  // namespace game::ui

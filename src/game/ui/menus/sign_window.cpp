/*
 * Runs the sign-in calendar and, separately, a popup about one locked item. The calendar draws
 * SignMgr's list through a pool of day cells that grows when the list is longer and hides its
 * spare cells when it is shorter; it is drawn before opening and again on each SignDayChange. The
 * popup wraps an object made elsewhere, starts hidden, and keeps a raw pointer to the item last
 * shown for its unlock button.
 */
#include "game/ui/menus/sign_window.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/progression/shop_item.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(SignWindow);

using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;

void SignWindow::OnInit() {
    closeButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnClose");
    dayTemplate = ObjectUtil::FindChild<engine::GameObject>(this, "panelDay/dayPrefab");
    // The template serves only as the source of the clones, so it is kept off the calendar.
    if (auto* t = dayTemplate.Get()) t->SetActive(false);
    dayParent = ObjectUtil::FindChild<engine::Transform>(this, "panelDay");
}

void SignWindow::OnBeforeOpen() {
    RefreshItems();
}

void SignWindow::AddListeners() {
    if (auto* b = closeButton.Get()) b->onClick.AddListener(this, &SignWindow::OnCloseClick);
    EventMgr::AddListener<GameEvent::SignDayChange>(this, &SignWindow::OnSignDayChange);
}

void SignWindow::RemoveListeners() {
    if (auto* b = closeButton.Get()) b->onClick.RemoveListener(this, &SignWindow::OnCloseClick);
    EventMgr::RemoveListener<GameEvent::SignDayChange>(this, &SignWindow::OnSignDayChange);
}

void SignWindow::RefreshItems() {
    const auto& list = progression::SignMgr::Instance().signList;
    for (size_t i = 0; i < list.size(); ++i) {
        // Cells are made on demand and then reused: with 3 cells and 5 entries, indices 3 and 4
        // are cloned; if the list later has 4 entries, the cell at index 4 is hidden below.
        if (i >= dayItems.size()) {
            engine::GameObject* tpl = dayTemplate.Get();
            engine::GameObject* clone = tpl ? engine().Instantiate(tpl, dayParent.Get(), false) : nullptr;
            // Leaving early skips no hiding, because this point is reached only when there are
            // fewer cells than entries.
            if (!clone) return;
            // Each cell sits behind its own pointer because its buttons hold its address, which
            // must not change when the vector grows.
            dayItems.push_back(std::make_unique<SignDayItem>(clone));
        }
        dayItems[i]->SetData(list[i].get());
    }
    for (size_t i = list.size(); i < dayItems.size(); ++i) dayItems[i]->Hide();
}

void SignWindow::OnSignDayChange(const core::events::SignDayChange&) {
    RefreshItems();
}

void SignWindow::OnCloseClick() {
    WindowMgr::Instance().Close<SignWindow>();
}

ItemLockTip::ItemLockTip(engine::GameObject* popup) : root(popup) {
    infoText = ObjectUtil::FindChild<engine::ui::Text>(popup, "Message/info");
    progressText = ObjectUtil::FindChild<engine::ui::Text>(popup, "Message/process");
    okButton = ObjectUtil::FindChild<engine::ui::Button>(popup, "Button/btnOK");
    unlockButton = ObjectUtil::FindChild<engine::ui::Button>(popup, "Button/btnUnlock");
    if (auto* b = okButton.Get()) b->onClick.AddListener(this, &ItemLockTip::OnCloseClick);
    if (auto* b = unlockButton.Get()) b->onClick.AddListener(this, &ItemLockTip::OnUnlockClick);
    if (popup) popup->SetActive(false);
}

ItemLockTip::~ItemLockTip() {
    // The popup may outlive this wrapper; its buttons must not call back into it.
    if (auto* b = okButton.Get()) b->onClick.RemoveListener(this, &ItemLockTip::OnCloseClick);
    if (auto* b = unlockButton.Get()) b->onClick.RemoveListener(this, &ItemLockTip::OnUnlockClick);
}

void ItemLockTip::Show(progression::ShopItem* shown) {
    item = shown;
    if (auto* go = root.Get()) go->SetActive(true);
    if (!item) return;
    if (auto* t = infoText.Get()) t->SetText(item->GetDesc());
    if (auto* t = progressText.Get()) t->SetText(item->GetProgressText());
    // The popup is reused for different items, so the button is set both ways here and not just
    // switched on.
    if (auto* b = unlockButton.Get()) b->gameObject()->SetActive(item->state == progression::ItemState::Lock);
}

void ItemLockTip::OnUnlockClick() {
    if (!item) return;
    // Any result but Success leaves the popup open with its texts as they were.
    if (item->OnClick() == progression::UnlockResult::Success) OnCloseClick();
}

void ItemLockTip::OnCloseClick() {
    if (auto* go = root.Get()) go->SetActive(false);
}

}  // namespace game::ui

/*
 * Draws one calendar day on an existing scene object and hands a click on its sign button to
 * SignMgr. SetData stores an entry and draws it, and Hide drops the entry, after which Refresh and
 * the sign click do nothing. The entry is a raw pointer this object does not own, so it must stay
 * valid until SetData or Hide replaces it.
 */
#include "game/ui/menus/sign_day_item.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/object_util.hpp"
#include "game/progression/sign_day_entry.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/ui/framework/set_active.hpp"

namespace game::ui {

using core::ObjectUtil;

SignDayItem::SignDayItem(engine::GameObject* cell) : root(cell) {
    signButton = ObjectUtil::FindChild<engine::ui::Button>(cell, "btnCanGet");
    lockButton = ObjectUtil::FindChild<engine::ui::Button>(cell, "btnLock");
    signedMark = ObjectUtil::FindChild<engine::ui::Image>(cell, "imgGet");
    dayText = ObjectUtil::FindChild<engine::ui::Text>(cell, "txtDay");
    rewardText = ObjectUtil::FindChild<engine::ui::Text>(cell, "txtReward");
    // The listeners are bound to this address, so the object must stay where it was built.
    if (auto* b = signButton.Get()) b->onClick.AddListener(this, &SignDayItem::OnSignClick);
    if (auto* b = lockButton.Get()) b->onClick.AddListener(this, &SignDayItem::OnLockClick);
}

// The cell is a plain object: its buttons must not call it once it is gone.
SignDayItem::~SignDayItem() {
    if (auto* b = signButton.Get()) b->onClick.RemoveListener(this, &SignDayItem::OnSignClick);
    if (auto* b = lockButton.Get()) b->onClick.RemoveListener(this, &SignDayItem::OnLockClick);
}

void SignDayItem::SetData(progression::SignDayEntry* e) {
    entry = e;
    if (auto* go = root.Get()) go->SetActive(true);
    Refresh();
}

void SignDayItem::Refresh() {
    if (!entry) return;
    // A state holds one value, so at most one of the three parts is up: CanSign shows the sign
    // button and hides the lock and the mark.
    SetActive(signButton.Get(), entry->state == progression::SignState::CanSign);
    SetActive(lockButton.Get(), entry->state == progression::SignState::SignLock);
    SetActive(signedMark.Get(), entry->state == progression::SignState::Signed);
    if (auto* t = rewardText.Get()) t->SetText(std::to_string(entry->row->rewardNum));
    if (auto* t = dayText.Get()) t->SetText("Day " + std::to_string(entry->row->day));
}

void SignDayItem::Hide() {
    entry = nullptr;
    if (auto* go = root.Get()) go->SetActive(false);
}

void SignDayItem::OnSignClick() {
    if (!entry) return;
    progression::SignMgr::Instance().Sign(entry->row->day);
    // The same entry is read again, so the cell follows the new state without waiting for an
    // event.
    Refresh();
}

}  // namespace game::ui

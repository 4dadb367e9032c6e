/*
 * Works out whether a skin is locked, owned or in use, and carries it from one state to the next.
 * A click on an owned skin puts it in use. A click on a locked one whose condition is met only
 * dispatches TryUnLockItem; the shop manager answers by calling Unlock, which pays, stores the
 * flag and announces the result. The row's unlock type decides whether its param is a gold price
 * or a task id.
 */
#include "game/progression/shop_item.hpp"

#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/pref_keys.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/task_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/refdata/ref_task.hpp"

namespace game::progression {

using core::EventMgr;
using core::GameEvent;
using core::PrefsUtil;
using refdata::UnlockType;

namespace {
void LogUndefinedType(UnlockType t) {
    engine::LogError("not define type:{0}", refdata::RefEnumName(t));
}

// The task a task skin names; a missing one is reported.
TaskInfo* TaskOf(const refdata::RefShop& row) {
    TaskInfo* task = TaskMgr::Instance().GetTask(row.param);
    if (!task) engine::LogError("taskinfo is null:{0}", row.param);
    return task;
}
}  // namespace

ShopItem::ShopItem(const refdata::RefShop& r) : row(&r) {
    if (row->unlockType == UnlockType::Gold && row->param < 0) {
        engine::LogWarning("shop item {0} has the price {1}; it is free", row->itemId, row->param);
    }
    Refresh();
}

// The order matters: a free skin's flag is stored first so that IsOwned finds it, and the in-use
// test comes last so that it overrides the other two states.
void ShopItem::Refresh() {
    if (row->unlockType == UnlockType::None) PrefsUtil::SetInt(PrefKeys::UnlockItem(row->itemId), 1);
    state = IsOwned() ? ItemState::CanUse : ItemState::Lock;
    if (ShopMgr::Instance().GetUsedItemId() == row->itemId) state = ItemState::InUse;
}

bool ShopItem::IsOwned() const {
    return PrefsUtil::GetInt(PrefKeys::UnlockItem(row->itemId), 0) == 1;
}

bool ShopItem::CanUnlock() const {
    switch (row->unlockType) {
        case UnlockType::None:
            return true;
        case UnlockType::Gold:
            return GoldMgr::Instance().GetGold() >= GetPrice();
        case UnlockType::Task:
            return TaskMgr::Instance().IsComplete(row->param);
    }
    LogUndefinedType(row->unlockType);
    return false;
}

// Unlocked means the skin was already owned and is now in use. Success means only that the unlock
// was requested, not that it went through.
UnlockResult ShopItem::OnClick() {
    if (state == ItemState::CanUse) {
        ShopMgr::Instance().SetUsedItemId(row->itemId);
        return UnlockResult::Unlocked;
    }
    if (!CanUnlock()) return UnlockResult::Fail;
    EventMgr::Dispatch<GameEvent::TryUnLockItem>(row->itemId);
    return UnlockResult::Success;
}

void ShopItem::Unlock() {
    // A skin already owned is never paid for again (the skin in use reads InUse, not CanUse, so a
    // click on it would otherwise reach here).
    if (IsOwned()) return;
    bool gold = row->unlockType == UnlockType::Gold;
    if (gold) GoldMgr::Instance().AddGold(-GetPrice());
    // The flag must be stored before Refresh, which derives the state from it; otherwise the event
    // below would still carry Lock.
    PrefsUtil::SetInt(PrefKeys::UnlockItem(row->itemId), 1);
    Refresh();
    EventMgr::Dispatch<GameEvent::UnLockItemSuccess>(state);
    // A bought skin is put on at once, while a task skin waits for the player to pick it.
    if (gold) ShopMgr::Instance().SetUsedItemId(row->itemId);
}

float ShopItem::GetProgress() const {
    switch (row->unlockType) {
        case UnlockType::None:
            return 0.f;
        case UnlockType::Gold: {
            int price = GetPrice();
            // Keeps a free skin from dividing by zero. With 150 gold, a price of 200 gives 0.75
            // and a price of 100 gives 1.5.
            if (price == 0) return 1.f;
            return static_cast<float>(GoldMgr::Instance().GetGold()) / static_cast<float>(price);
        }
        case UnlockType::Task: {
            TaskInfo* task = TaskOf(*row);
            return task ? task->GetProgressRate() : 0.f;
        }
    }
    LogUndefinedType(row->unlockType);
    return 0.f;
}

std::string ShopItem::GetDesc() const {
    switch (row->unlockType) {
        case UnlockType::None:
            return row->desc;
        case UnlockType::Gold:
            return refdata::RefLanguage::Format(row->desc, GetPrice());
        case UnlockType::Task: {
            // A task skin naming no task shows its text with an unknown target.
            const refdata::RefTask* task = refdata::RefTask::Get(row->param);
            if (!task) return refdata::RefLanguage::Format(row->desc, std::string("?"));
            return refdata::RefLanguage::Format(row->desc, task->condition);
        }
    }
    LogUndefinedType(row->unlockType);
    return "";
}

std::string ShopItem::GetProgressText() const {
    switch (row->unlockType) {
        case UnlockType::None:
            return "";
        case UnlockType::Gold: {
            // The gold held is white when it covers the price and red when it falls short: 150
            // gold against a price of 200 shows a red 150, then /200.
            const char* fmt =
                CanUnlock() ? "<color=#FFFFFFFF>{0}</color>/{1}" : "<color=#FF0000>{0}</color>/{1}";
            return engine::Format(fmt, GoldMgr::Instance().GetGold(), GetPrice());
        }
        case UnlockType::Task: {
            TaskInfo* task = TaskOf(*row);
            if (!task) return "";
            return engine::Format("<color=#FFFFFFFF>{0}</color>/{1}", task->GetProgress(),
                                  task->refTask->condition);
        }
    }
    LogUndefinedType(row->unlockType);
    return "";
}

bool ShopItem::IsNew() const {
    // A missing flag counts as 1, so an owned skin is new until another value is stored; the skin
    // in use is never new.
    return state == ItemState::CanUse && PrefsUtil::GetInt(PrefKeys::NewItem(row->itemId), 1) == 1;
}

}  // namespace game::progression

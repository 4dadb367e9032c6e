/*
 * Holds the skin items and reacts to game events on their behalf. Gold changes refresh the items,
 * unlock requests go through TryUnlock, and a completed task unlocks the skins that name it. An ad
 * click asks for a rewarded video, whose callback pays gold and then tells the shop window if
 * there is one. Init must run before any of these events can have an effect, since it builds the
 * items and adds the listeners.
 */
#include "game/progression/shop_mgr.hpp"

#include <algorithm>

#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/core/screens.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/pref_keys.hpp"

namespace game::progression {

using core::EventMgr;
using core::GameEvent;

void ShopMgr::Init() {
    BuildItems();
    EventMgr::AddListener<GameEvent::AdClick>(this, &ShopMgr::OnAdClick);
    EventMgr::AddListener<GameEvent::GoldChange>(this, &ShopMgr::OnGoldChange);
    EventMgr::AddListener<GameEvent::TryUnLockItem>(this, &ShopMgr::OnTryUnlockItem);
    EventMgr::AddListener<GameEvent::TaskComplete>(this, &ShopMgr::OnTaskComplete);
}

// Destroys the former items, so a ShopItem pointer obtained before a rebuild must not be used
// after it.
void ShopMgr::BuildItems() {
    items.clear();
    for (const auto& entry : refdata::RefShop::Table())
        items.push_back(std::make_unique<ShopItem>(*entry.row));
}

ShopItem* ShopMgr::GetItem(int itemId) const {
    for (auto& item : items) {
        if (item->row->itemId == itemId) return item.get();
    }
    return nullptr;
}

int ShopMgr::GetUsedItemId() const {
    return core::PrefsUtil::GetInt(kUseItemKey, PrefKeys::kUseItemIdDefault);
}

// Stores the id before dispatching, so a listener that refreshes an item already sees the new
// choice. No item state is changed here.
void ShopMgr::SetUsedItemId(int itemId) {
    core::PrefsUtil::SetInt(kUseItemKey, itemId);
    EventMgr::Dispatch<GameEvent::UseItemChange>(itemId);
}

int ShopMgr::CompareItems(const ShopItem& a, const ShopItem& b) {
    bool aLocked = a.state == ItemState::Lock;
    bool bLocked = b.state == ItemState::Lock;
    if (aLocked && bLocked) {
        float pa = a.GetUnlockProgress();
        float pb = b.GetUnlockProgress();
        // The result is positive when b has more progress: a at 0.3 and b at 0.8 gives 1, so b
        // sorts first.
        if (pb > pa) return 1;
        if (pb < pa) return -1;
        return 0;
    }
    if (aLocked) return -1;
    if (bLocked) return 1;
    return 0;
}

ShopItem* ShopMgr::GetNextLockedItem() const {
    if (items.empty()) {
        engine::LogError("itemInfo list is null");
        return nullptr;
    }
    // Progress is never NaN (a zero price or target reads as 1), so this is a strict weak order;
    // the first of the best in table order wins, as a stable sort would put it first.
    auto best = std::min_element(items.begin(), items.end(),
                                 [](const auto& a, const auto& b) { return CompareItems(*a, *b) < 0; });
    // Locked skins sort first, so if the best one is not locked, none is.
    return (*best)->state == ItemState::Lock ? best->get() : nullptr;
}

void ShopMgr::TryUnlock(int itemId) {
    ShopItem* item = GetItem(itemId);
    if (!item) {
        engine::LogError("iteminfo is null:{0}", itemId);
        return;
    }
    // The condition has to be tested here because Unlock takes the price without checking that
    // there is enough gold.
    if (!item->CanUnlock()) {
        engine::LogError("Condition is Fail:{0}", itemId);
        return;
    }
    item->Unlock();
}

void ShopMgr::OnGoldChange(const core::events::GoldChange&) {
    for (auto& item : items) item->Refresh();
    EventMgr::Dispatch<GameEvent::ShopInfoChange>();
}

void ShopMgr::OnTryUnlockItem(const core::events::TryUnLockItem& a) {
    TryUnlock(a.itemId);
}

void ShopMgr::OnTaskComplete(const core::events::TaskComplete& a) {
    int taskId = a.taskId;
    for (size_t i = 0; i < items.size(); ++i) {
        ShopItem* item = items[i].get();
        if (item->row->unlockType != refdata::UnlockType::Task || item->row->param != taskId) continue;
        // Unlock is called without CanUnlock, as the event itself reports the condition as met. It
        // returns early for an owned skin, but the tip is dispatched either way.
        item->Unlock();
        EventMgr::Dispatch<GameEvent::TipNewSkin>(item);
    }
}

void ShopMgr::OnAdClick(const core::events::AdClick&) {
    auto* ads = platform::AdsMgr::ins();
    // The callback looks the manager up when it runs instead of capturing this. A missing ads
    // manager is handled like a refusal.
    if (!ads || !ads->RequestRewardVideoAd([] { ShopMgr::Instance().OnAdReward(); })) {
        engine::LogWarning("rewarded video refused; no gold paid");
        if (auto* shop = ExistingShop()) shop->OnVideoRefused();
    }
}

void ShopMgr::OnAdReward() {
    engine::LogInfo("Reward奖励200");
    GoldMgr::Instance().AddGold(200);
    // Called directly so that the items are refreshed and ShopInfoChange is sent before the window
    // hears of the reward.
    OnGoldChange({});
    if (auto* shop = ExistingShop()) shop->OnVideoRewarded();
}

ShopView* ShopMgr::ExistingShop() {
    // Only a shop that exists asks for videos; a late answer must not build one.
    return core::Screens::Current().Find<ShopView>("ShopWindow");
}

}  // namespace game::progression

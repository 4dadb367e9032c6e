#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"
#include "game/progression/pref_keys.hpp"
#include "game/progression/screen_views.hpp"
#include "game/progression/shop_item.hpp"

namespace game::progression {

// The skin shop's model: one item per shop row in file order, built once at start-up and kept for
// the run (notices and payloads point at the items), and the skin in use.
class ShopMgr : public core::Singleton<ShopMgr> {
public:
    void Init();
    void BuildItems();

    ShopItem* GetItem(int itemId) const;
    int GetUsedItemId() const;
    void SetUsedItemId(int itemId);
    // The locked skin closest to being unlocked, or none when every skin is owned.
    ShopItem* GetNextLockedItem() const;
    // Negative when `a` comes first: locked skins first, higher unlock progress first.
    static int CompareItems(const ShopItem& a, const ShopItem& b);
    void TryUnlock(int itemId);
    void StartBattle() {}

    void OnGoldChange(const core::events::GoldChange& a);
    void OnTryUnlockItem(const core::events::TryUnLockItem& a);
    void OnTaskComplete(const core::events::TaskComplete& a);
    void OnAdClick(const core::events::AdClick& a);
    void OnAdReward();

    static constexpr const char* kUseItemKey = PrefKeys::kUseItemId;
    std::vector<std::unique_ptr<ShopItem>> items;

private:
    // The shop window when it has been made, else null.
    static ShopView* ExistingShop();
};

}  // namespace game::progression

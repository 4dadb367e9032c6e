#pragma once

#include "game/core/prefs_util.hpp"
#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class ShopMgr : public core::Singleton<ShopMgr> {
public:
    static constexpr const char* kUseItemKey = "UseItemID";
    static constexpr int kFirstItemId = 1001;

    void Init() {}
    void StartBattle() {}
    // The shop item whose skin is in use, read afresh each time.
    int GetUsedItemId() const { return core::PrefsUtil::GetInt(kUseItemKey, kFirstItemId); }
};

}  // namespace game::progression

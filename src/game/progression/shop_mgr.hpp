#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class ShopMgr : public core::Singleton<ShopMgr> {
public:
    static constexpr int kFirstItemId = 1001;

    void Init() {}
    // The shop item whose skin is in use.
    int GetUsedItemId() const { return usedItemId; }

    int usedItemId = kFirstItemId;
};

}  // namespace game::progression

#pragma once

#include <string>

#include "game/refdata/ref_shop.hpp"

namespace game::progression {

enum class ItemState { InUse = 0, CanUse = 1, Lock = 2 };
enum class UnlockResult { Unlocked = 0, Fail = 1, Success = 2 };

// One skin around its shop row. Its state is derived afresh on every refresh from the stored
// unlock flag and the skin in use; only those two are stored.
class ShopItem {
public:
    explicit ShopItem(const refdata::RefShop& row);

    void Refresh();
    bool IsOwned() const;
    bool CanUnlock() const;
    UnlockResult OnClick();
    void Unlock();
    // Gold over price, or task counter over target, not clamped; a price or target of 0 reads
    // as complete (1). 0 for a free skin.
    float GetProgress() const;
    float GetUnlockProgress() const { return GetProgress(); }
    std::string GetDesc() const;
    std::string GetProgressText() const;
    bool IsNew() const;

    int GetItemId() const { return row->itemId; }
    // The gold a Gold skin costs; a negative price in the table counts as free.
    int GetPrice() const { return row->param < 0 ? 0 : row->param; }
    // The skin number the arena and the fish use.
    int GetSkinId() const { return row->itemId - 1001; }

    const refdata::RefShop* row;
    ItemState state = ItemState::Lock;
};

}  // namespace game::progression

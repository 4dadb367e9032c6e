/*
 * Reads one skin row; a missing type column fails it, while an empty or unknown type reads as
 * None.
 */
#include "game/refdata/ref_shop.hpp"

namespace game::refdata {

bool RefShop::Parse(const RefRow& row, int line) {
    RefBase::Parse(row, line);
    itemId = GetInt("ItemId");
    auto type = GetEnum<UnlockType>("UnLockType");
    if (!type) return false;
    unlockType = *type;
    param = GetInt("Param");
    desc = GetString("Desc");
    return true;
}

}  // namespace game::refdata

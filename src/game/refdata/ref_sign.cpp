/*
 * Reads one calendar row; without a RewardType column it fails before the reward number is read.
 */
#include "game/refdata/ref_sign.hpp"

namespace game::refdata {

bool RefSign::Parse(const RefRow& row, int line) {
    RefBase::Parse(row, line);
    day = GetInt("Day");
    auto type = GetEnum<SignRewardType>("RewardType");
    if (!type) return false;
    rewardType = *type;
    rewardNum = GetInt("RewardNum");
    return true;
}

}  // namespace game::refdata

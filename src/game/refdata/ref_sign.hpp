/*
 * Describes a sign-in row, keyed by its day, together with the name list that lets the enumeration
 * reader turn its reward cell into a value.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "game/refdata/ref_keyed_row.hpp"

namespace game::refdata {

// Coin is the zero value, so an empty or unknown cell reads as Coin.
enum class SignRewardType : int32_t { Coin = 0, Item = 1 };

template <>
struct RefEnumInfo<SignRewardType> {
    static constexpr std::string_view name = "SignRewardType";
    // The cells "item" and "1" both give Item.
    static constexpr std::pair<std::string_view, SignRewardType> members[] = {{"Coin", SignRewardType::Coin},
                                                                              {"Item", SignRewardType::Item}};
};

// One day of the sign-in calendar and its reward.
class RefSign : public RefKeyedRow<RefSign> {
public:
    static constexpr const char* kClassName = "RefSign";

    bool Parse(const RefRow& row, int line) override;
    std::string GetKeyName() const override { return "Day"; }

    int32_t day = 0;
    SignRewardType rewardType = SignRewardType::Coin;
    int32_t rewardNum = 0;
};

}  // namespace game::refdata

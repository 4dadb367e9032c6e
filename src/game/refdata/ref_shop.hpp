#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/refdata/ref_keyed_row.hpp"

namespace game::refdata {

// How a skin is unlocked: owned from the start, bought with gold, or given by a task.
enum class UnlockType : int32_t { None = 0, Gold = 1, Task = 2 };

template <>
struct RefEnumInfo<UnlockType> {
    static constexpr std::string_view name = "UnlockType";
    static constexpr std::pair<std::string_view, UnlockType> members[] = {
        {"None", UnlockType::None}, {"Gold", UnlockType::Gold}, {"Task", UnlockType::Task}};
};

// One skin of the shop.
class RefShop : public RefKeyedRow<RefShop> {
public:
    static constexpr const char* kClassName = "RefShop";

    bool Parse(const RefRow& row, int line) override;
    std::string GetKeyName() const override { return "ItemId"; }

    int32_t itemId = 0;
    UnlockType unlockType = UnlockType::None;
    // The gold price of a Gold skin, the task id of a Task skin.
    int32_t param = 0;
    // A text key holding "{0}" for Gold and Task skins; a text shown as it is for None.
    std::string desc;
};

}  // namespace game::refdata

// libFuzzer target for the design-table reader: any text, under the header of any table, must
// parse, fill the tables and answer lookups without a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/refdata/ref_default_ai.hpp"
#include "game/refdata/ref_easy_ai.hpp"
#include "game/refdata/ref_hard_ai.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_sign.hpp"
#include "game/refdata/ref_table_parser.hpp"
#include "game/refdata/ref_task.hpp"
#include "quiet_engine.hpp"

using namespace game::refdata;

namespace {

constexpr const char* kTuning =
    "\tGrowStartNum\tGrowNum\tSeekPlayerOdds\tSeekAIOdds\tFleeOdds\tDefaultSpeed\tOffsetSpeed"
    "\tSearchPlayerDis\tSeekTime\tSeekColdTime\tFleeCD\tTimeOffset";

const std::string kHeaders[] = {
    "Day\tRewardType\tRewardNum",    "ItemId\tUnLockType\tParam\tDesc",
    "TaskId\tTaskType\tCondition",   "Key\tCN",
    std::string("EasyAI") + kTuning, std::string("DefaultAI") + kTuning,
    std::string("HardAI") + kTuning,
};

template <typename T>
void FillAndRead(const RefParsedRows& rows) {
    T::Table() = {};
    RefTableParser::FillTable<T>(T::Table(), rows);
    for (const auto& entry : T::Table()) {
        if constexpr (std::is_same_v<T, RefLanguage>) {
            RefLanguage::Get(entry.key);
            RefLanguage::Format(entry.key, 1, "x", 2.5f);
        } else {
            T::Get(entry.key);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = QuietEngine();
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    unsigned choice = data[0] % 8;
    // Most inputs go under a real header so that the row classes read their cells; the rest are
    // parsed as they are, header and all.
    std::string text =
        choice < 7 ? "fuzz\n" + kHeaders[choice] + "\n" + std::string(input) : std::string(input);
    RefParsedRows rows = RefTableParser::ParseText("fuzz", text);
    switch (choice) {
        case 0:
            FillAndRead<RefSign>(rows);
            break;
        case 1:
            FillAndRead<RefShop>(rows);
            break;
        case 2:
            FillAndRead<RefTask>(rows);
            break;
        case 3:
            FillAndRead<RefLanguage>(rows);
            break;
        case 4:
            FillAndRead<RefEasyAI>(rows);
            break;
        case 5:
            FillAndRead<RefDefaultAI>(rows);
            break;
        case 6:
            FillAndRead<RefHardAI>(rows);
            break;
        default:
            for (const auto& [first, row] : rows.rows()) {
                for (const auto& [column, cell] : row) {
                    RefBase::ParseValue<float>(cell);
                    RefBase::ParseValue<int32_t>(cell);
                    RefBase::ParseValue<int64_t>(cell);
                    RefBase::ParseValue<bool>(cell);
                    RefBase::ParseValue<UnlockType>(cell);
                    RefBase::GetList<TaskType>(cell, ';');
                    RefBase::GetList<std::string>(cell, ',');
                }
            }
            break;
    }
    engine.log.ClearCaptured();
    return 0;
}

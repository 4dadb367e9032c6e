#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/refdata/ref_keyed_row.hpp"

namespace game::refdata {

// The counter a task watches; each member's name is also the preference key of that counter.
enum class TaskType : int32_t {
    Nothing = 0,
    GainRank = 1,
    SignInDay = 2,
    KillNum = 3,
    ClassicGameTimes = 4,
    SoloGameTimes = 5,
    BattleGameTimes = 6
};

template <>
struct RefEnumInfo<TaskType> {
    static constexpr std::string_view name = "TaskType";
    static constexpr std::pair<std::string_view, TaskType> members[] = {
        {"Nothing", TaskType::Nothing},
        {"GainRank", TaskType::GainRank},
        {"SignInDay", TaskType::SignInDay},
        {"KillNum", TaskType::KillNum},
        {"ClassicGameTimes", TaskType::ClassicGameTimes},
        {"SoloGameTimes", TaskType::SoloGameTimes},
        {"BattleGameTimes", TaskType::BattleGameTimes}};
};

// One task: a counter and the value it must reach.
class RefTask : public RefKeyedRow<RefTask> {
public:
    static constexpr const char* kClassName = "RefTask";

    bool Parse(const RefRow& row, int line) override;
    std::string GetKeyName() const override { return "TaskId"; }

    int32_t taskId = 0;
    TaskType taskType = TaskType::Nothing;
    int32_t condition = 0;
};

}  // namespace game::refdata

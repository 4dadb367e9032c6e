/*
 * Reads one task row; an unreadable task type fails the whole row, so FillTable logs and skips it.
 */
#include "game/refdata/ref_task.hpp"

namespace game::refdata {

bool RefTask::Parse(const RefRow& row, int line) {
    RefBase::Parse(row, line);
    taskId = GetInt("TaskId");
    auto type = GetEnum<TaskType>("TaskType");
    if (!type) return false;
    taskType = *type;
    condition = GetInt("Condition");
    return true;
}

}  // namespace game::refdata

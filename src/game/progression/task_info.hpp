#pragma once

#include <string>

#include "game/refdata/ref_task.hpp"

namespace game::progression {

enum class TaskState { Doing = 0, Complete = 1 };

// One task around its table row: its counter as last read, and whether it is complete. A task
// completes once and for good, when a refresh finds its counter at or above its target.
class TaskInfo {
public:
    explicit TaskInfo(const refdata::RefTask& row);

    void Refresh();
    void SetProgress(int value);
    void Complete();
    int GetProgress() const { return progress; }
    // Counter over target, not clamped; a target of 0 or less reads as complete (1).
    float GetProgressRate() const;
    int GetTaskId() const { return refTask->taskId; }

    const refdata::RefTask* refTask;
    TaskState state = TaskState::Doing;
    int progress = 0;
};

}  // namespace game::progression

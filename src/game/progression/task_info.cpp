/*
 * Reads a task's flag and counter from the preferences and completes the task once the counter
 * reaches its target, which can happen as early as construction.
 */
#include "game/progression/task_info.hpp"

#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/pref_keys.hpp"

namespace game::progression {

using core::PrefsUtil;

TaskInfo::TaskInfo(const refdata::RefTask& row) : refTask(&row) {
    Refresh();
}

void TaskInfo::Refresh() {
    state = PrefsUtil::GetBool(PrefKeys::TaskComplete(refTask->taskId), false) ? TaskState::Complete
                                                                               : TaskState::Doing;
    SetProgress(PrefsUtil::GetInt(PrefKeys::TaskCounter(refTask->taskType), PrefKeys::kCounterDefault));
}

void TaskInfo::SetProgress(int value) {
    progress = value;
    // With a target of 5, a counter of 4 stays Doing and 5 completes; a later drop lowers progress
    // but not the state.
    if (state == TaskState::Doing && value >= refTask->condition) Complete();
}

void TaskInfo::Complete() {
    // Stored before Refresh, which then reads Complete; without it, Refresh and SetProgress would
    // call Complete again without end.
    PrefsUtil::SetBool(PrefKeys::TaskComplete(refTask->taskId), true);
    Refresh();
    core::EventMgr::Dispatch<core::GameEvent::TaskComplete>(refTask->taskId);
}

float TaskInfo::GetProgressRate() const {
    if (refTask->condition <= 0) return 1.f;
    return static_cast<float>(progress) / static_cast<float>(refTask->condition);
}

}  // namespace game::progression

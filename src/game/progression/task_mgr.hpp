#pragma once

#include <memory>
#include <vector>

#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"
#include "game/progression/task_info.hpp"

namespace game::progression {

// The tasks of the task table, in file order. Counter keepers store a counter and then post
// `TaskValueChange` with its type; the tasks on that counter re-read it and may complete, which is
// announced with `TaskComplete` (the shop unlocks the skins that name the task).
class TaskMgr : public core::Singleton<TaskMgr> {
public:
    void Init();
    void BuildTasks();
    void OnTaskValueChange(const core::events::TaskValueChange& a);

    TaskInfo* GetTask(int taskId) const;
    bool IsComplete(int taskId) const;

    // Rebuilt by every Init, so nothing keeps these across start-up.
    std::vector<std::unique_ptr<TaskInfo>> tasks;
};

}  // namespace game::progression

#include "game/progression/task_mgr.hpp"

#include "game/core/event_mgr.hpp"

namespace game::progression {

using core::EventMgr;
using core::GameEvent;

void TaskMgr::Init() {
    BuildTasks();
    EventMgr::AddListener<GameEvent::TaskValueChange>(this, &TaskMgr::OnTaskValueChange);
}

void TaskMgr::BuildTasks() {
    tasks.clear();
    for (const auto& entry : refdata::RefTask::Table())
        tasks.push_back(std::make_unique<TaskInfo>(*entry.row));
}

void TaskMgr::OnTaskValueChange(const core::events::TaskValueChange& a) {
    const auto type = a.counter;
    // A completion inside a refresh may reach code that rebuilds nothing, but walk by index all
    // the same so a listener that adds tasks cannot invalidate the walk.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->refTask->taskType == type) tasks[i]->Refresh();
    }
}

TaskInfo* TaskMgr::GetTask(int taskId) const {
    for (auto& t : tasks) {
        if (t->refTask->taskId == taskId) return t.get();
    }
    return nullptr;
}

bool TaskMgr::IsComplete(int taskId) const {
    TaskInfo* t = GetTask(taskId);
    if (!t) {
        engine::LogError("taskinfo is null:{0}", taskId);
        return false;
    }
    return t->state == TaskState::Complete;
}

}  // namespace game::progression

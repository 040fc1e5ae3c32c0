#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Tarvok {

// Work that goes on over several frames on behalf of an owner.
struct OwnedTask : Object {
    Owner owner;
    bool ended = false;

    bool IsRunning() const { return !ended && owner; }
};

// The running timers, routines or tweens. Tasks may start and end others while the list is walked.
template <class Task>
class TaskList {
public:
    Task& Add(Owner owner) {
        Task& task = *m_tasks.emplace_back(std::make_unique<Task>());
        task.owner = owner;
        return task;
    }

    void EndAll(const Object* owner) {
        for (const auto& task : m_tasks)
            if (task->owner == owner) task->ended = true;
    }

    // Visits the tasks that were running when the walk began, then lets go of those that have ended.
    template <class Visit>
    void Walk(Visit visit) {
        for (size_t index = 0, count = m_tasks.size(); index < count; ++index)
            if (Task& task = *m_tasks[index]; task.IsRunning()) Guarded([&] { visit(task); });
        std::vector<std::unique_ptr<Task>> finished;  // destroyed last: what a task holds may use the list as it goes
        for (auto& task : m_tasks)
            if (!task->IsRunning()) finished.push_back(std::move(task));
        std::erase(m_tasks, nullptr);
    }

private:
    std::vector<std::unique_ptr<Task>> m_tasks;
};

}  // namespace Tarvok

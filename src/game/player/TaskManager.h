#pragma once

#include <cstdint>

#include "game/framework_layer/Singletons.h"
#include "game/player/TaskEventArgs.h"

namespace Tarvok {

// What shows a daily task or an achievement as it reaches its goal: the completion banner, a form that the task
// manager opens by id and finds as this.
class TaskBanner {
public:
    virtual void AddTask(int taskId) = 0;
    virtual void AddAchieve(int achieveId) = 0;

protected:
    ~TaskBanner() = default;
};

// Counts task events towards the daily tasks and the achievements, once the server time is known.
class TaskManager : public TKInstance<TaskManager> {
public:
    // Counts towards the daily tasks, the achievements and the festival's tasks at once, so that the count is saved
    // in the frame that saves what earned it, and then fires the event for those that show progress. Nothing is
    // counted before the counters are made.
    static void Count(const Object* sender, TaskEventArgs event);

    void ListenEvent(const TaskEventArgs& event);
    void DailyListen(TaskType taskType, int32_t count);
    void AchieveListen(TaskType taskType, int32_t count);

private:
    void AnnounceDailyTask(int32_t id);
    void AnnounceAchieve(int32_t id);
};

// Counts task events towards the festival's tasks of the day.
class EventTaskManager : public TKInstance<EventTaskManager> {
public:
    void ListenEvent(const TaskEventArgs& event);
    void EventTaskListen(TaskType taskType, int32_t count);
};

}  // namespace Tarvok

#pragma once

#include <cstdint>
#include <vector>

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

// Counts task events towards the daily tasks and the achievements, by the server's day.
class TaskManager : public TKInstance<TaskManager> {
public:
    // Counts towards the daily tasks, the achievements and the festival's tasks at once, so that the count is saved
    // in the frame that saves what earned it, and then fires the event for those that show progress. Nothing is
    // counted before the counters are made. Until the server's time is known, events are held in the run, in order,
    // and counted, into the day that the time then says, in the first frame that knows it; their events are fired
    // then, with the counter as their sender. A run that ends first loses what it held.
    static void Count(const Object* sender, TaskEventArgs event);

    // The server's time is known.
    void ListenEvent(const TaskEventArgs& event);
    void DailyListen(TaskType taskType, int32_t count);
    void AchieveListen(TaskType taskType, int32_t count);

private:
    static void CountNow(const Object* sender, const TaskEventArgs& event);
    void CountHeld();
    void AnnounceDailyTask(int32_t id);
    void AnnounceAchieve(int32_t id);

    std::vector<TaskEventArgs> m_held;  // until the server's time is known
};

// Counts task events towards the festival's tasks of the day. TaskManager::Count holds them for it too.
class EventTaskManager : public TKInstance<EventTaskManager> {
public:
    // The server's time is known.
    void ListenEvent(const TaskEventArgs& event);
    void EventTaskListen(TaskType taskType, int32_t count);
};

}  // namespace Tarvok

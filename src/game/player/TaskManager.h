#pragma once

#include <cstdint>

#include "game/framework_layer/Singletons.h"
#include "game/player/TaskEventArgs.h"

namespace Tarvok {

// Counts task events towards the daily tasks and the achievements, once the server time is known.
class TaskManager : public TKInstance<TaskManager> {
public:
    void InitData() override;

    void DailyListen(TaskType taskType, int32_t count);
    void AchieveListen(TaskType taskType, int32_t count);

private:
    void ListenEvent(const TaskEventArgs& event);
    void AnnounceDailyTask(int32_t id);
    void AnnounceAchieve(int32_t id);
};

// Counts task events towards the festival's tasks of the day.
class EventTaskManager : public TKInstance<EventTaskManager> {
public:
    void InitData() override;

    void EventTaskListen(TaskType taskType, int32_t count);

private:
    void ListenEvent(const TaskEventArgs& event);
};

}  // namespace Tarvok

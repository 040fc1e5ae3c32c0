#pragma once

#include <cstdint>

namespace Tarvok {

// These three ask the home screen to look again at the hint dot of the task centre, the capsule machine and the events.
struct TaskHintChangeEventArgs {};
struct GashaponHintChangeEventArgs {};
struct EventHintEventArgs {};

// A row of the DailyTask table has reached its goal.
struct DailyTaskCompleteEventArgs {
    int32_t Count = 0;  // the row's id
};

// A row of the Achieve table has reached its goal.
struct AchieveCompleteEventArgs {
    int32_t Count = 0;  // the row's id
};

}  // namespace Tarvok

#pragma once

#include <cstdint>

namespace Tarvok {

// What a task counts. The values are those of the TaskType column of the task tables.
enum class TaskType : int32_t {
    PassStage,
    Dovrin,  // a merge
    BreakBrick,
    HighestScore,
    WatchAd,
    ConsumeDiamond,
    PlayEndless,
    EndlessHighScore,
    EndlessTotalScore,
    PassHardStage,
    HardHighScore,
};
// The kinds are numbered from 0; a new kind comes after this one and takes its name here.
inline constexpr TaskType kLastTaskType = TaskType::HardHighScore;

// Progress towards daily tasks, achievements and festival tasks.
struct TaskEventArgs {
    int32_t Count = 0;
    TaskType TaskEventType = TaskType::PassStage;
};

}  // namespace Tarvok

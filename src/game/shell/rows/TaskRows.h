#pragma once

#include <cstdint>
#include <string>

#include "framework/data_table/DataRow.h"

namespace Tarvok {

// Values of the CumulativeType columns: how an event's count changes the progress of a task.
namespace TaskCumulativeType {
inline constexpr int32_t kAddOne = 1;
inline constexpr int32_t kAddCount = 2;
inline constexpr int32_t kSet = 3;
inline constexpr int32_t kKeepHighest = 4;  // Not for festival tasks.
}  // namespace TaskCumulativeType

// Values of the RewardType columns of tasks and sign-ins.
namespace TaskRewardType {
inline constexpr int32_t kDiamond = 2;
inline constexpr int32_t kSkin = 3;  // RewardCount is the ball id.
}  // namespace TaskRewardType

// A daily task; there is at most one of each task type.
struct DRDailyTask : DataRowWithoutRemark {
    int32_t TaskType = 0;
    int32_t CumulativeType = 0;
    double AchieveCount = 0;
    std::string Info;
    int32_t RewardType = 0;
    int32_t RewardCount = 0;

    TARVOK_COLUMNS(TaskType, CumulativeType, AchieveCount, Info, RewardType, RewardCount)
};

// An achievement. The rows of one task type form a chain with consecutive ids.
struct DRAchieve : DataRowWithoutRemark {
    int32_t TaskType = 0;
    int32_t CumulativeType = 0;
    int32_t AchieveCount = 0;
    std::string Info;
    int32_t RewardType = 0;
    int32_t RewardCount = 0;
    std::string Detail;

    TARVOK_COLUMNS(TaskType, CumulativeType, AchieveCount, Info, RewardType, RewardCount, Detail)
};

// A day of the seven-day sign-in, by day from 1.
struct DRSignin : DataRowWithoutRemark {
    int32_t RewardType = 0;
    double RewardCount = 0;

    TARVOK_COLUMNS(RewardType, RewardCount)

    // The task centre shows the whole week.
    static constexpr IdRange kNeededIds[] = {{1, 7}};
};

// A day of the festival's sign-in, by position in the file.
struct DREventSignin : DataRowWithoutRemark {
    int32_t RewardType = 0;
    int32_t RewardCount = 0;

    TARVOK_COLUMNS(RewardType, RewardCount)

    // The festival lasts a week, and its form takes a day's row by its place.
    static constexpr int kFewestRows = 7;
};

// A festival task; its id is its position in the file.
struct DREventTask : DataRowWithoutRemark {
    int32_t TaskType = 0;
    int32_t CumulativeType = 0;
    double AchieveCount = 0;
    std::string Info;
    int32_t DayIndex = 0;  // Festival day, 0 to 6.

    TARVOK_COLUMNS(TaskType, CumulativeType, AchieveCount, Info, DayIndex)
};

}  // namespace Tarvok

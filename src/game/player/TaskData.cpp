#include "game/player/TaskData.h"

#include <algorithm>

#include "game/common/TimeUtils.h"

namespace Tarvok {
namespace {

template <class Progress>
Progress& FindOrAppend(std::vector<Progress>& list, int32_t id) {
    const auto found = std::ranges::find(list, id, &Progress::id);
    return found != list.end() ? *found : list.emplace_back(Progress{id});
}

}  // namespace

TaskData::Daily& TaskData::DailyOf(int32_t id) {
    return FindOrAppend(dailys, id);
}

TaskData::Achieve& TaskData::AchieveOf(int32_t id) {
    return FindOrAppend(achieves, id);
}

void TaskData::RefreshDay() {
    if (!TimeUtils::IsNetTime() || TimeUtils::TimeIsToday(GMTimeUtils::GetDateTime(dailyDateTime))) return;
    for (Daily& daily : dailys) daily.Reset();
    dailyDateTime = TimeUtils::CurrentNetTimeLong();
    Save();
}

void TaskData::CopyData(const TaskData& other) {
    signTimestamp = other.signTimestamp;
    signProgress = other.signProgress;
    dailys = other.dailys;
    achieves = other.achieves;
    Save();
}

}  // namespace Tarvok

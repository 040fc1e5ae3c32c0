/*
 * Keeps the progress of sign-in, daily tasks and achievements, and starts the daily tasks afresh
 * on a new server day. Records are found by id and appended on first use. HasClaimableDaily does
 * not look at the day, so RefreshDay has to run before it, or yesterday's counts still qualify.
 */
#include "game/player/TaskData.h"

#include <algorithm>

#include "framework/data_table/DataTableComponent.h"
#include "game/online/TimeUtils.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

template <class Progress>
Progress& FindOrAppend(std::vector<Progress>& list, int32_t id) {
    const auto found = std::ranges::find(list, id, &Progress::id);
    // Progress{id} needs `id` to stay the first member; the others take their defaults.
    return found != list.end() ? *found : list.emplace_back(Progress{id});
}

}  // namespace

bool TaskData::Daily::IsClaimable() const {
    const DRDailyTask* row = GameEntry::DataTable().GetDataRow<DRDailyTask>(id);
    return row && !got && row->AchieveCount <= static_cast<double>(count);
}

TaskData::Daily& TaskData::DailyOf(int32_t id) {
    return FindOrAppend(dailys, id);
}

TaskData::Achieve& TaskData::AchieveOf(int32_t id) {
    return FindOrAppend(achieves, id);
}

void TaskData::RefreshDay() {
    if (!TimeUtils::IsNetTime()) return;
    // A day begun or signed with the clock ahead is today's.
    const bool isSignPulledBack = TimeUtils::PullBack(signTimestamp);
    // This is a statement of its own because joining the two calls with || would skip this one
    // whenever the sign-in stamp was pulled back.
    const bool isDayPulledBack = TimeUtils::PullBack(dailyDateTime);
    if (GMTimeUtils::IsStampedToday(dailyDateTime)) {
        if (isSignPulledBack || isDayPulledBack) Save();
        return;
    }
    for (Daily& daily : dailys) daily.Reset();
    dailyDateTime = TimeUtils::CurrentNetTimeLong();
    Save();
}

bool TaskData::IsSignedToday() const {
    return GMTimeUtils::IsStampedToday(signTimestamp);
}

bool TaskData::HasClaimableDaily() const {
    return std::ranges::any_of(dailys, &Daily::IsClaimable);
}

bool TaskData::HasClaimableAchieve() const {
    return std::ranges::any_of(achieves, &Achieve::IsClaimable);
}

// The copied daily counts are judged by this device's day: if that is an earlier one, the next
// RefreshDay clears them.
void TaskData::CopyData(const TaskData& other) {
    signTimestamp = other.signTimestamp;
    signProgress = other.signProgress;
    dailys = other.dailys;
    achieves = other.achieves;
    Save();
}

}  // namespace Tarvok

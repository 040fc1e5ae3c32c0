#include "game/player/FestivalEventData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/online/GameTimer.h"
#include "game/online/TimeUtils.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr int64_t kChargeClockWaits = std::numeric_limits<int64_t>::max();
constexpr double kSecondsPerDay = 86400;

// In the test mode it is always an hour into the configured day, counted from 1.
DateTime FestivalStart(DateTime now) {
    const ConfigComponent& config = GameEntry::Config();
    if (!config.IsInEventTest) return DateTime(2019, 10, 30);
    return now.AddDays(1.0 - config.TestEventDayIndex).AddSeconds(-kSecondsPerHour);
}

}  // namespace

std::vector<FestivalEventData::Daily>& FestivalEventData::Dailies() {
    if (m_dailies.empty()) RefreshList();
    return m_dailies;
}

std::vector<FestivalEventData::Task>& FestivalEventData::Tasks() {
    if (m_tasks.empty()) RefreshList();
    return m_tasks;
}

FestivalEventData::Daily* FestivalEventData::GetDaily(int dayIndex) {
    const auto found = std::ranges::find(Dailies(), dayIndex, &Daily::DayIndex);
    return found == m_dailies.end() ? nullptr : &*found;
}

std::vector<FestivalEventData::Task*> FestivalEventData::GetTask(int dayIndex) {
    std::vector<Task*> tasks;
    for (Task& task : Tasks())
        if (task.DayIndex == dayIndex) tasks.push_back(&task);
    return tasks;
}

void FestivalEventData::RefreshList() {
    if (m_dailies.empty())
        for (int day = 0; day < EventDays; ++day) m_dailies.push_back({day});
    const DataTable<DREventTask>* table = GameEntry::DataTable().GetDataTable<DREventTask>();
    if (!m_tasks.empty() || !table) return;
    for (const DREventTask* row : table->GetAllDataRows()) m_tasks.push_back({row->Id, row->DayIndex});
}

void FestivalEventData::StartChargeClock() {
    if (TimeUtils::IsNetTime()) return StartChargeClock(TimeUtils::CurrentNetTimeLong());
    StartChargeClock(kChargeClockWaits);
    TimeUtils::WhenKnown([startedAt = Clock::RealTime()] {
        FestivalEventData& festival = Instance();
        if (festival.GashaTimeStamp != kChargeClockWaits) return;
        festival.StartChargeClock(TimeUtils::CurrentNetTimeLong() - Saturate<int64_t>(Clock::RealTime() - startedAt));
    });
}

void FestivalEventData::RefreshDay() {
    if (!TimeUtils::IsNetTime()) return;
    if (!GameEntry::Config().IsInEventTest) {
        if (GMTimeUtils::IsStampedToday(m_timestamp)) return;
        m_timestamp = TimeUtils::CurrentNetTimeLong();
    }
    const DateTime now = TimeUtils::CurrentNetTime();
    const double days = now.SecondsSince(FestivalStart(now)) / kSecondsPerDay;
    int day = Saturate<int>(std::floor(static_cast<float>(days)));
    // A day begun with the clock ahead is still today's once the clock is put back, so that its sign-in, tasks and
    // charges are not had again; the test mode sets the day as it likes.
    if (!GameEntry::Config().IsInEventTest) day = std::max(day, DayIndex);
    if (day < 0) {
        EventState = LiveEventState::NotStarted;
        DayIndex = -1;
        ClearDebugData();
    } else if (day >= EventDays) {
        EventState = LiveEventState::Ended;
    } else {
        EventState = LiveEventState::Running;
        if (day != DayIndex) BeginDay(day);
    }
    Save();
}

void FestivalEventData::BeginDay(int day) {
    DayIndex = day;
    FirstShow = false;
    GashaTimeStamp = 0;  // so that the day's first charge is due at once
    GetGasha = CanGasha = 0;
    ClearDebugData();
}

void FestivalEventData::ClearDebugData() {
    for (Task& task : m_tasks)
        if (task.DayIndex >= DayIndex) task = {task.Id, task.DayIndex};
    for (Daily& daily : Dailies())
        if (daily.DayIndex >= DayIndex) daily = {daily.DayIndex};
    Save();
}

void FestivalEventData::RefreshCanGasha() {
    if (!IsRunning()) {
        GetGasha = CanGasha = 0;
        return Save();
    }
    // A save may hold counts of any size, and a day has no more than MaxGasha charges.
    GetGasha = std::clamp(GetGasha, 0, MaxGasha);
    CanGasha = std::clamp(CanGasha, 0, MaxGasha);
    // A charge clock started with the clock ahead starts now.
    if (TimeUtils::PullBack(GashaTimeStamp)) Save();
    const int room = std::min(GetGasha - CanGasha + MaxNomalGasha, MaxGasha - CanGasha);
    if (room < 1) return;
    const double elapsed = GameTimer::Instance().timestamp() - static_cast<double>(GashaTimeStamp);
    const int charges = std::min(Saturate<int>(elapsed / kSecondsPerCharge), room);
    if (charges < 1) return;
    CanGasha += charges;
    GashaTimeStamp += int64_t{charges} * kSecondsPerCharge;
    Save();
}

}  // namespace Tarvok

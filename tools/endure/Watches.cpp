#include "endure/Watches.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/DataAccessManager.h"
#include "game/player/GridDataList.h"
#include "game/player/OwedData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

constexpr int kUnpaidMinutes = 5;  // time away up to this earns nothing
constexpr double kRounding = 1e-6;
constexpr auto kKinds = static_cast<size_t>(kLastTaskType) + 1;
constexpr std::array<const char*, kKinds> kKindNames = {
    "stages",         "merges",         "floors",          "best scores",
    "advertisements", "diamonds spent", "endless games",   "best endless scores",
    "endless points", "hard stages",    "best hard scores"};

std::vector<int> SavedCells() {
    std::vector<int> cells;
    const auto board = DataAccessManager::GetData<GridDataList>(Constant::DataKey::GridDataList);
    for (const GridData& cell : board.Cells()) cells.push_back(std::max(cell.BallId, GridData::kNoBall));
    return cells;
}

std::string SavedStamp() {
    return StoredSettings().GetString(Constant::DataKey::OfflineTime);
}

std::optional<int64_t> SecondsOf(const std::string& stamp) {
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), seconds);
    if (error != std::errc() || end != stamp.data() + stamp.size()) return std::nullopt;
    return seconds;
}

// What that much time away earns at that rate.
double GoldOf(double seconds, double rate) {
    const int minutes = static_cast<int>(std::clamp(std::floor(seconds / 60), 0.0, double{kMostOfflineMinutes}));
    return minutes > kUnpaidMinutes && rate > 0 ? OfflineGold(rate, minutes) : 0;
}

// A chain of achievements that only adds up, each starting with what the one before it has left over, so that it
// counts every event until its last is reached.
bool IsSummed(const std::vector<const DRAchieve*>& chain) {
    return !chain.empty() && std::ranges::all_of(chain, [](const DRAchieve* row) {
        return row->CumulativeType == TaskCumulativeType::kAddCount;
    });
}

bool AddsUp(int32_t type) {
    return type == TaskCumulativeType::kAddOne || type == TaskCumulativeType::kAddCount;
}

// Its record, or a new one.
FestivalEventData::Task TaskOf(FestivalEventData& festival, const DREventTask& row) {
    for (const FestivalEventData::Task* task : festival.GetTask(row.DayIndex))
        if (task->Id == row.Id) return *task;
    return {row.Id, row.DayIndex};
}

}  // namespace

const std::vector<const DREventTask*>& TaskWatch::Rows::FestivalOf(int32_t day) const {
    static const std::vector<const DREventTask*> none;
    const auto rows = festival.find(day);
    return rows == festival.end() ? none : rows->second;
}

const TaskWatch::Rows& TaskWatch::RowsNow() {
    static const Rows none{
        std::vector<std::vector<const DRAchieve*>>(kKinds), std::vector<const DRDailyTask*>(kKinds), {}};
    if (m_rows) return *m_rows;
    const DataTableComponent& tables = GameEntry::DataTable();
    const DataTable<DRAchieve>* achievements = tables.GetDataTable<DRAchieve>();
    const DataTable<DRDailyTask>* dailies = tables.GetDataTable<DRDailyTask>();
    const DataTable<DREventTask>* festival = tables.GetDataTable<DREventTask>();
    if (!achievements || !dailies || !festival) return none;
    Rows& rows = m_rows.emplace(none);
    for (size_t kind = 0; kind < kKinds; ++kind) {
        const auto isOfKind = [kind](const auto& row) { return static_cast<size_t>(row.TaskType) == kind; };
        std::vector<const DRAchieve*> chain = achievements->GetDataRows(isOfKind);
        if (IsSummed(chain)) rows.chains[kind] = std::move(chain);
        // The first of its kind is the one counted.
        const std::vector<const DRDailyTask*> daily = dailies->GetDataRows(isOfKind);
        if (!daily.empty() && AddsUp(daily.front()->CumulativeType)) rows.dailies[kind] = daily.front();
    }
    for (const DREventTask* row : festival->GetDataRows([](const DREventTask& row) {
             return row.DayIndex >= 0 && row.TaskType >= 0 && static_cast<size_t>(row.TaskType) < kKinds &&
                    AddsUp(row.CumulativeType);
         }))
        rows.festival[row->DayIndex].push_back(row);
    return rows;
}

void TimeAwayWatch::Begin() {
    m_stamp = SavedStamp();
    m_owed = Saved<OwedData>().OfflineGold;
    m_rate.reset();
    m_rates.reset();
    m_isPending = true;
    m_stampAtReturn = m_stamp;
    m_returnedAt = 0;
    m_laterAbsences.clear();
}

void TimeAwayWatch::OnReturn(double seconds) {
    if (std::exchange(m_isPending, true)) return m_laterAbsences.push_back(seconds);
    m_rates.reset();
    if (m_rate) m_rates = std::pair(*m_rate, *m_rate);
    m_stampAtReturn = m_stamp;
    m_returnedAt = Clock::RealTime();
    m_laterAbsences.clear();
}

std::string TimeAwayWatch::Check(bool isTimeKnown) {
    const std::string stamp = SavedStamp();
    const double owed = Saved<OwedData>().OfflineGold;
    const double rate = PlayerService::Instance().CurrentGoldIncome();
    if (SynthesisHelper::Instance().IsInitBallDataFnished()) {
        m_rate = rate;
        if (m_isPending)
            m_rates = m_rates ? std::pair(std::min(m_rates->first, rate), std::max(m_rates->second, rate))
                              : std::pair(rate, rate);
    }
    const auto [leastRate, mostRate] = m_rates.value_or(std::pair(rate, rate));
    // A payment empties what is owed, and a time away measured in the frame of one owes all that is owed after it.
    const double rise = owed < m_owed ? owed : owed - m_owed;
    const double riseAfterPayment = owed;
    const std::string stampBefore = std::exchange(m_stamp, stamp);
    m_owed = owed;

    if (!stampBefore.empty() && stamp.empty()) return "the stamp of the time last seen is emptied";
    if (stamp != stampBefore && !isTimeKnown)
        return fmt::format("the stamp of the time last seen moves from {} to {} without the server's time", stampBefore,
                           stamp);
    if (!m_isPending || stamp == m_stampAtReturn) {
        if (rise <= 0) return {};
        return fmt::format("{} gold is owed for time away with the stamp at {}", rise, stamp);
    }

    // The save that measures the time away: from the stamp at the return to the new one, less the time that the game
    // may have waited for the server's time since then. Each later time in the background may be paid apart, from its
    // highest share again.
    m_isPending = false;
    const std::optional<int64_t> from = SecondsOf(m_stampAtReturn);
    const std::optional<int64_t> to = SecondsOf(stamp);
    const double away = from && to ? static_cast<double>(*to - *from) : 0;
    const double waited = Clock::RealTime() - m_returnedAt + 1;
    const double least = GoldOf(away - waited, leastRate);
    double most = GoldOf(away, mostRate);
    for (const double seconds : m_laterAbsences) most += GoldOf(seconds + 1, mostRate);
    const auto isDue = [&](double gold) { return gold >= least * (1 - kRounding) && gold <= most * (1 + kRounding); };
    if (isDue(rise) || isDue(riseAfterPayment)) return {};
    return fmt::format(
        "{:.0f} s away, from {} to {}, and {} times in the background meanwhile, at {} to {} gold a second are "
        "owed {} gold, not {} to {}",
        away, m_stampAtReturn, stamp, m_laterAbsences.size(), leastRate, mostRate, rise, least, most);
}

void TaskWatch::Begin() {
    m_begun = {Saved<TaskData>(), Saved<FestivalEventData>()};
    m_last.reset();
    m_cells = SavedCells();
    m_merges = 0;
    m_events.clear();
    m_rows.reset();
    m_replay.reset();
    m_day.reset();
    m_isDailyDayChanged = m_isFestivalDayChanged = false;
}

TaskWatch::Day TaskWatch::DayOf(Records& records) {
    return {records.tasks.dailyDateTime, records.festival.IsRunning() ? records.festival.DayIndex : -1};
}

TaskWatch::Counts TaskWatch::CountsOf(Records records, const Day& day) {
    const Rows& rows = RowsNow();
    Counts counts{std::vector<int64_t>(kKinds, -1), std::vector<int64_t>(kKinds, -1), std::vector<int64_t>(kKinds, -1)};
    for (size_t kind = 0; kind < kKinds; ++kind) {
        if (!rows.chains[kind].empty()) {
            counts.chains[kind] = 0;
            for (const DRAchieve* row : rows.chains[kind])
                counts.chains[kind] += records.tasks.AchieveOf(row->Id).count;
        }
        if (const DRDailyTask* row = rows.dailies[kind]) counts.dailies[kind] = records.tasks.DailyOf(row->Id).count;
    }
    for (const DREventTask* row : rows.FestivalOf(day.festival))
        counts.festival[row->TaskType] =
            std::max<int64_t>(counts.festival[row->TaskType], 0) + TaskOf(records.festival, *row).Count;
    return counts;
}

// A new day starts the daily tasks afresh, and the festival's tasks of that day. A day begun with the clock ahead is
// only put back, and a festival that has ended goes on with its last day's tasks when the clock is put back.
TaskWatch::Records TaskWatch::Begun(const Day& day) const {
    Records begun = m_begun;
    if (begun.tasks.dailyDateTime < day.daily)
        for (TaskData::Daily& daily : begun.tasks.dailys) daily.Reset();
    if (begun.festival.DayIndex != day.festival)
        for (FestivalEventData::Task* task : begun.festival.GetTask(day.festival)) *task = {task->Id, task->DayIndex};
    return begun;
}

// The events of the run counted, in order, onto what it began with: those heard since the last call onto what the
// ones before them made.
TaskWatch::Counts TaskWatch::Expected(const Day& day) {
    const Rows& rows = RowsNow();
    const std::vector<const DREventTask*>& festivalRows = rows.FestivalOf(day.festival);
    if (!m_replay || m_replay->day != day) {
        m_replay = Replay{day, Begun(day)};
        for (const DREventTask* row : festivalRows)
            m_replay->festival[row->Id] = TaskOf(m_replay->records.festival, *row);
    }
    Replay& replay = *m_replay;
    for (; replay.events < m_events.size(); ++replay.events) {
        const TaskEventArgs& event = m_events[replay.events];
        const auto kind = static_cast<size_t>(event.TaskEventType);
        if (kind >= kKinds) continue;
        // Into the first of the chain that is not reached, as the sum of the chain.
        int64_t left = event.Count;
        for (const DRAchieve* row : rows.chains[kind]) {
            TaskData::Achieve& achieve = replay.records.tasks.AchieveOf(row->Id);
            const int64_t room = std::max<int64_t>(row->AchieveCount - achieve.count, 0);
            const int64_t taken = std::min(left, room);
            achieve.count += taken;
            left -= taken;
        }
        if (const DRDailyTask* row = rows.dailies[kind]) {
            TaskData::Daily& daily = replay.records.tasks.DailyOf(row->Id);
            if (!daily.got && row->AchieveCount > static_cast<double>(daily.count))
                daily.count =
                    row->CumulativeType == TaskCumulativeType::kAddOne ? daily.count + 1 : daily.count + event.Count;
        }
        for (const DREventTask* row : festivalRows) {
            FestivalEventData::Task& task = replay.festival[row->Id];
            if (static_cast<size_t>(row->TaskType) != kind || task.Got || row->AchieveCount <= task.Count) continue;
            task.Count = row->CumulativeType == TaskCumulativeType::kAddOne ? task.Count + 1 : task.Count + event.Count;
            task.Got = row->AchieveCount <= task.Count;
        }
    }
    Counts expected = CountsOf(replay.records, day);
    expected.festival.assign(kKinds, -1);
    for (const DREventTask* row : festivalRows)
        expected.festival[row->TaskType] =
            std::max<int64_t>(expected.festival[row->TaskType], 0) + replay.festival[row->Id].Count;
    if (!m_rows) m_replay.reset();  // counted by no rows, before the tables are there
    return expected;
}

// A save that empties a cell and puts the next ball in a cell that held the same one makes a merge; one that only
// fills cells or only empties them makes none, as a ball moved to an empty cell does. After any other change the
// merges are no longer known.
void TaskWatch::CountMerges() {
    std::vector<int> cells = SavedCells();
    std::vector<int> emptied;
    std::vector<int> grown;  // what they held
    bool isKnown = cells.size() == m_cells.size();
    for (size_t cell = 0; isKnown && cell < cells.size(); ++cell) {
        const int before = m_cells[cell];
        const int after = cells[cell];
        if (before == after || before == GridData::kNoBall) continue;
        if (after == GridData::kNoBall)
            emptied.push_back(before);
        else if (after == before + 1)
            grown.push_back(before);
        else
            isKnown = false;
    }
    m_cells = std::move(cells);
    if (!m_merges) return;
    for (const int ball : grown) {
        const auto twin = std::ranges::find(emptied, ball);
        if (twin == emptied.end()) isKnown = false;
        if (!isKnown) break;
        emptied.erase(twin);
        ++*m_merges;
    }
    if (!isKnown) m_merges.reset();
}

std::string TaskWatch::Check(bool isTimeKnown, bool isDue) {
    std::string fault = m_last ? Compare(std::move(*m_last)) : "";
    CountMerges();
    m_last = {{Saved<TaskData>(), Saved<FestivalEventData>()}, isTimeKnown, isDue, m_merges};
    return fault;
}

std::string TaskWatch::Compare(Save save) {
    if (save.merges) {
        const auto heard = std::ranges::count(m_events, TaskType::Dovrin, &TaskEventArgs::TaskEventType);
        if (heard > *save.merges || (save.isDue && heard < *save.merges))
            return fmt::format("the game has counted {} merges where the board shows {}", heard, *save.merges);
    }
    Records& saved = save.records;
    Records begun = m_begun;
    Day day = DayOf(begun);
    Counts expected = CountsOf(begun, day);
    if (save.isTimeKnown) {
        // Days are counted apart, so those after the one that the time said are not held to the run's events.
        if (!m_day) m_day = DayOf(saved);
        m_isDailyDayChanged |= saved.tasks.dailyDateTime != m_day->daily;
        m_isFestivalDayChanged |= DayOf(saved).festival != m_day->festival;
        day = *m_day;
        expected = Expected(day);
    }
    Counts was = CountsOf(Begun(day), day);
    Counts now = CountsOf(saved, day);
    if (m_isDailyDayChanged) was.dailies.clear();
    if (m_isFestivalDayChanged) was.festival.clear();
    const std::pair<const char*, std::vector<int64_t> Counts::*> records[] = {
        {"achievements", &Counts::chains}, {"daily tasks", &Counts::dailies}, {"festival's tasks", &Counts::festival}};
    for (const auto& [what, counts] : records) {
        if ((was.*counts).empty()) continue;
        for (size_t kind = 0; kind < kKinds; ++kind) {
            const int64_t counted = (now.*counts)[kind] - (was.*counts)[kind];
            const int64_t done = (expected.*counts)[kind] - (was.*counts)[kind];
            if (counted > done || (save.isDue && counted < done))
                return fmt::format("the {} have counted {} {} in the run, where {} are due{}", what, counted,
                                   kKindNames[kind], done,
                                   save.isTimeKnown ? "" : " before the server's time is known");
        }
    }
    return {};
}

}  // namespace Tarvok

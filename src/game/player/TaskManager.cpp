/*
 * Turns reported task events into saved progress. Count is the way in: it holds events while the
 * server's time is unknown and otherwise sends them through CountNow, which feeds the daily tasks
 * and achievements, then the festival's tasks, and fires the event last. The counters pick their
 * table rows by task type, add the report with Accumulate, test the goal with IsReached, and save
 * before they announce. A counter that has met its goal stays as it is, which keeps an
 * announcement from coming twice.
 */
#include "game/player/TaskManager.h"

#include <utility>

#include "framework/EventComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/TimeUtils.h"
#include "game/player/Amounts.h"
#include "game/player/FestivalEventData.h"
#include "game/player/HintEvents.h"
#include "game/player/TaskData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

// With progress 5 and a report of 3, the four cumulative types give 6, 8, 3 and 5. An unknown type
// leaves the progress alone. The daily tasks and achievements name int64_t as the type, so their
// 32-bit report is widened before it is added.
template <class Count>
Count Accumulate(int32_t cumulativeType, Count progress, Count reported) {
    switch (cumulativeType) {
        case TaskCumulativeType::kAddOne: return SaturatingAdd<Count>(progress, 1);
        case TaskCumulativeType::kAddCount: return SaturatingAdd(progress, reported);
        case TaskCumulativeType::kSet: return reported;
        case TaskCumulativeType::kKeepHighest: return std::max(progress, reported);
        default: return progress;
    }
}

template <class Row>
bool IsReached(const Row& row, int64_t progress) {
    return row.AchieveCount <= static_cast<double>(progress);
}

// A table that is not there gives the same empty list as a type without rows, so callers need one
// check at most.
template <class Row>
std::vector<const Row*> RowsOf(TaskType taskType) {
    const DataTable<Row>* table = GameEntry::DataTable().GetDataTable<Row>();
    if (!table) return {};
    return table->GetDataRows([&](const Row& row) { return TaskType{row.TaskType} == taskType; });
}

// Null while it is still loading, and in a game without the merge board.
TaskBanner* Banner() {
    if (GameEntry::Config().IsNoSynthesis) return nullptr;
    UIExtension::OpenUIForm(UIFormId::TweetForm);
    return dynamic_cast<TaskBanner*>(UIExtension::GetUIForm(UIFormId::TweetForm));
}

}  // namespace

void TaskManager::Count(const Object* sender, TaskEventArgs event) {
    TaskManager* tasks = Run::Find<TaskManager>();
    if (!tasks) return GameEntry::Event().Fire(sender, event);
    if (!TimeUtils::IsNetTime()) {
        // The first event held asks for the callback, and later ones join the list that it will
        // empty. If Count has emptied the list by then, the callback finds nothing to do.
        if (tasks->m_held.empty()) TimeUtils::WhenKnown([] { TaskManager::Instance().CountHeld(); });
        return tasks->m_held.push_back(event);
    }
    // The time can come earlier in the frame than its turn to count what was held, which counts first.
    tasks->CountHeld();
    CountNow(sender, event);
}

// Progress is updated before the event is fired, so a listener that reads it sees this event
// included. The two counters are looked up separately, and either may be absent.
void TaskManager::CountNow(const Object* sender, const TaskEventArgs& event) {
    if (TaskManager* tasks = Run::Find<TaskManager>()) tasks->ListenEvent(event);
    if (EventTaskManager* festival = Run::Find<EventTaskManager>()) festival->ListenEvent(event);
    GameEntry::Event().Fire(sender, event);
}

// Each is taken off the list before it counts, so that none counts twice.
void TaskManager::CountHeld() {
    // A listener may report another event during the loop. The member list is already empty then,
    // so that event counts at once and does not restart the loop.
    for (const TaskEventArgs& event : std::exchange(m_held, {})) CountNow(this, event);
}

void TaskManager::ListenEvent(const TaskEventArgs& event) {
    DailyListen(event.TaskEventType, event.Count);
    AchieveListen(event.TaskEventType, event.Count);
}

void TaskManager::DailyListen(TaskType taskType, int32_t count) {
    TaskData& tasks = TaskData::Instance();
    // Comes before the counter is read, so that the report goes to the current day.
    tasks.RefreshDay();
    const std::vector<const DRDailyTask*> rows = RowsOf<DRDailyTask>(taskType);
    if (rows.empty()) return;
    // One daily task per type makes progress: the first row the table gives.
    const DRDailyTask& row = *rows.front();
    TaskData::Daily& daily = tasks.DailyOf(row.Id);
    // With a goal of 3, the report that takes the count from 2 to 3 is announced below, and the
    // next one stops here.
    if (daily.got || IsReached(row, daily.count)) return;
    daily.count = Accumulate<int64_t>(row.CumulativeType, daily.count, count);
    tasks.Save();
    if (IsReached(row, daily.count)) AnnounceDailyTask(row.Id);
}

void TaskManager::AchieveListen(TaskType taskType, int32_t count) {
    TaskData& tasks = TaskData::Instance();
    // Achievements of one type form a chain in the order the table gives them. With summed goals
    // of 10 and 30, a count of 8 and a report of 5, the first reaches 13 and is set back to 10,
    // and the second receives the remaining 3. The first one that falls short of its goal ends the
    // loop.
    for (const DRAchieve* row : RowsOf<DRAchieve>(taskType)) {
        TaskData::Achieve& achieve = tasks.AchieveOf(row->Id);
        if (achieve.achieveTimestamp != 0) continue;
        achieve.count = Accumulate<int64_t>(row->CumulativeType, achieve.count, count);
        if (!IsReached(*row, achieve.count)) return tasks.Save();

        // The next of the chain gets what a sum has left over, or the same score.
        if (row->CumulativeType <= TaskCumulativeType::kAddCount)
            count = static_cast<int32_t>(achieve.count - row->AchieveCount);
        achieve.count = row->AchieveCount;
        // A timestamp other than 0 is what marks the achievement as done, so the time has to be
        // known here.
        achieve.achieveTimestamp = TimeUtils::CurrentNetTimeLong();
        tasks.Save();
        AnnounceAchieve(row->Id);
    }
}

void TaskManager::AnnounceDailyTask(int32_t id) {
    GameEntry::Event().Fire(this, DailyTaskCompleteEventArgs{id});
    GameEntry::Event().Fire(this, TaskHintChangeEventArgs{});
    if (TaskBanner* banner = Banner()) banner->AddTask(id);
}

void TaskManager::AnnounceAchieve(int32_t id) {
    GameEntry::Event().Fire(this, AchieveCompleteEventArgs{id});
    GameEntry::Event().Fire(this, TaskHintChangeEventArgs{});
    if (TaskBanner* banner = Banner()) banner->AddAchieve(id);
}

void EventTaskManager::ListenEvent(const TaskEventArgs& event) {
    EventTaskListen(event.TaskEventType, event.Count);
}

void EventTaskManager::EventTaskListen(TaskType taskType, int32_t count) {
    FestivalEventData& festival = FestivalEventData::Instance();
    festival.RefreshDay();
    if (!festival.IsRunning()) return;
    // There is no chain here: unfinished tasks of the same type each receive the whole report.
    for (FestivalEventData::Task* task : festival.GetTask(festival.DayIndex)) {
        const DREventTask* row = GameEntry::DataTable().GetDataRow<DREventTask>(task->Id);
        if (!row || TaskType{row->TaskType} != taskType || task->Got || IsReached(*row, task->Count)) continue;
        // Tasks that keep a highest value are passed over, so events leave their count unchanged.
        if (row->CumulativeType == TaskCumulativeType::kKeepHighest) continue;
        task->Count = Accumulate(row->CumulativeType, task->Count, count);
        // Got is set as soon as the goal is reached, whereas for daily tasks this code just reads
        // the flag.
        task->Got = IsReached(*row, task->Count);
        festival.Save();
        if (!task->Got) continue;
        festival.RefreshCanGasha();
        GameEntry::Event().Fire(this, EventHintEventArgs{});
    }
}

}  // namespace Tarvok

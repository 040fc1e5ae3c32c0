/*
 * Fills the daily tab with one row per record of the daily task table and handles the two buttons
 * of a row. Showing the tab brings the day up to date, builds the rows on the first visit and
 * redraws them from the player's task data. A claim goes from the row to the task data, then to
 * the diamonds, and last to the form, whose tab dots depend on the new state. The rows keep no
 * progress of their own: counts and claims are read from the task data at each redraw.
 */
#include "game/features/tasks/DailyView.h"

#include "framework/data_table/DataTableComponent.h"
#include "game/features/Rewards.h"
#include "game/features/tasks/TaskForm.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/TaskData.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

const DataTable<DRDailyTask>& Table() {
    return *GameEntry::DataTable().GetDataTable<DRDailyTask>();
}

// Looks for the first record of the advertisement type; without one the answer is false. Reaching
// the goal exactly is enough, so a goal of 3 is met at a count of 3.
bool IsWatchAdTaskReached() {
    const DRDailyTask* row =
        Table().GetDataRow([](const DRDailyTask& task) { return TaskType{task.TaskType} == TaskType::WatchAd; });
    return row && row->AchieveCount <= static_cast<double>(TaskData::Instance().DailyOf(row->Id).count);
}

// The claimed flag is tested first, so a claimed row stays at Got whatever its count says.
TaskRowEntity::State StateOf(const TaskData::Daily& daily) {
    using enum TaskRowEntity::State;
    if (daily.got) return Got;
    return daily.IsClaimable() ? Get : Go;
}

}  // namespace

TARVOK_COMPONENT(DailyEntity)
TARVOK_COMPONENT(DailyItemEntity)

DailyItemView::DailyItemView(DailyItemEntity* entity, TaskForm* taskForm)
    : TaskRowView(*entity, taskForm), mEntity(entity) {}

void DailyItemView::Set(int32_t id) {
    taskId = id;
    mDailyTaskConfigStruct = Table().GetDataRow(id);
}

void DailyItemView::Refresh() const {
    const DRDailyTask& row = *mDailyTaskConfigStruct;
    const TaskData::Daily& daily = TaskData::Instance().DailyOf(taskId);
    mEntity->ShowTask(row.Info, row.TaskType, row.RewardCount);
    mEntity->ShowProgress(daily.count, row.AchieveCount);
    mEntity->ShowState(StateOf(daily));
}

void DailyItemView::OnGet() {
    TaskData& tasks = TaskData::Instance();
    TaskData::Daily& daily = tasks.DailyOf(taskId);
    // The daily reset may have come since the row was drawn.
    if (!daily.IsClaimable()) return Refresh();
    // The claim is recorded before the diamonds are paid, so a second press finds nothing
    // claimable and pays nothing.
    tasks.ClaimDaily(daily);
    if (mDailyTaskConfigStruct->RewardType == TaskRewardType::kDiamond)
        Rewards::PayDiamonds(this, mDailyTaskConfigStruct->RewardCount);

    Refresh();
    // Claiming may have taken the last waiting reward, so the dot on the tab has to be worked out
    // again.
    mTaskForm->RefreshHint();
    mTaskForm->Celebrate(*mEntity->Got);
    GameEntry::SDK().OnEvent(AnalyticsEvent::DailyTaskCollected, std::to_string(taskId));
}

void DailyItemView::OnGo() {
    mTaskForm->Close(true);
    switch (TaskType{mDailyTaskConfigStruct->TaskType}) {
        case TaskType::PassStage:
        case TaskType::BreakBrick:
            if (HomeLayer* home = Home()) home->OnPlayGame();
            break;
        case TaskType::WatchAd:
            // With no advertisement to show, the row leaves without reporting a press.
            if (!WatchAd(AdPlace::DailyTask)) break;
            GameEntry::SDK().OnEvent(AnalyticsEvent::DailyTaskAdButton,
                                     std::to_string(TaskData::Instance().DailyOf(taskId).count));
            break;
        case TaskType::ConsumeDiamond: UIExtension::OpenUIForm(UIFormId::ShopLayer); break;
        default: break;
    }
}

void DailyView::Show() {
    mEntity->root->SetActive(true);
    Refresh();
    if (IsWatchAdTaskReached()) StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlace::DailyTask);
}

void DailyView::Hide() {
    mEntity->root->SetActive(false);
}

void DailyView::Refresh() {
    // Must come before the rows are drawn, or they could show the counts of the day before.
    TaskData::Instance().RefreshDay();
    // Later showings reuse the rows and only redraw them.
    if (mDailyTaskItemViews.empty()) BuildRows();
    for (const auto& view : mDailyTaskItemViews) view->Refresh();
}

void DailyView::BuildRows() {
    for (const DRDailyTask* row : Table().GetAllDataRows()) {
        auto view = std::make_unique<DailyItemView>(mEntity->AddRow()->GetComponent<DailyItemEntity>(),
                                                    mEntity->GetComponent<TaskForm>());
        view->Set(row->Id);
        mDailyTaskItemViews.push_back(std::move(view));
    }
}

}  // namespace Tarvok

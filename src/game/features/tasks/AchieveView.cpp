/*
 * Shows the achievements as a sorted list and handles each row's claim and go buttons. The rows
 * are built on the first refresh and kept, and each later refresh sorts them again by the player's
 * records. A view joins a table row to its entity: Set must run before Refresh, which reads the
 * table row through the stored pointer. A claim changes the saved record first, then pays and
 * redraws its own row, without sorting the list again.
 */
#include "game/features/tasks/AchieveView.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/UIUtils.h"
#include "game/features/Prizes.h"
#include "game/features/Rewards.h"
#include "game/features/tasks/AchieveRules.h"
#include "game/features/tasks/TaskForm.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/online/TimeUtils.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskData.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

constexpr int32_t kFirstWatchAdAchieveId = 20;
const Vec2 kListTop{0, 1};

const DataTable<DRAchieve>& Table() {
    return *GameEntry::DataTable().GetDataTable<DRAchieve>();
}

// A claimed record is tested first. Go covers both untouched and unfinished achievements, and
// Refresh hides that button again for locked ones.
TaskRowEntity::State StateOf(const TaskData::Achieve& achieve) {
    using enum TaskRowEntity::State;
    if (achieve.gotTimestamp != 0) return Got;
    return achieve.IsClaimable() ? Get : Go;
}

void AwardSkin(int ballId) {
    // A skin that the player already has gives nothing in its place.
    if (!PlayerService::Instance().HasSkin(ballId)) Prizes::Give(Prizes::Skin(ballId));
}

}  // namespace

TARVOK_COMPONENT(AchieveEntity)
TARVOK_COMPONENT(AchieveItemEntity)

void AchieveItemEntity::Bind(Binder& binder) {
    TaskRowEntity::Bind(binder);
    TARVOK_BIND(binder, SkinIcon, Unstart);
}

AchieveItemView::AchieveItemView(AchieveItemEntity* entity, TaskForm* taskForm)
    : TaskRowView(*entity, taskForm), Entity(entity) {}

void AchieveItemView::Set(int32_t id) {
    achieveId = id;
    AchieveConfigStruct = Table().GetDataRow(id);
}

void AchieveItemView::Refresh() const {
    const DRAchieve& row = *AchieveConfigStruct;
    const TaskData::Achieve achieve = TaskData::Instance().AchieveOf(achieveId);
    ShowReward();
    Entity->ShowTask(row.Detail, row.TaskType, row.RewardCount);
    Entity->ShowProgress(achieve.count, row.AchieveCount);
    Entity->ShowState(StateOf(achieve));

    const bool isLocked = IsAchieveLocked(achieveId);
    // This has to follow ShowState, so that the lock has the last word on the go button.
    if (isLocked) Entity->Go->SetActive(false);
    Entity->Unstart->SetActive(isLocked);
    UIUtils::SetGray(Entity->root, isLocked);
}

void AchieveItemView::ShowReward() const {
    const bool isSkin = AchieveConfigStruct->RewardType == TaskRewardType::kSkin;
    Entity->SkinIcon->SetActive(isSkin);
    Entity->CountText->GetNode()->Parent()->SetActive(!isSkin);
    // For a skin, RewardCount holds the ball's id and not an amount, which is why the count is
    // hidden.
    if (isSkin) BallDisplay::ShowIcon(Entity->SkinIcon, BallDisplay::Row(AchieveConfigStruct->RewardCount));
}

void AchieveItemView::OnGet() {
    TaskData& tasks = TaskData::Instance();
    // This must be a reference: Refresh can work on a copy, but here the claim time has to land in
    // the record that is saved.
    TaskData::Achieve& achieve = tasks.AchieveOf(achieveId);
    if (!achieve.IsClaimable()) return Refresh();
    // The claim is stored before the reward is paid, so an interruption between the two cannot
    // leave a paid reward without its claim on record. Any time other than 0 marks it as claimed.
    achieve.gotTimestamp = TimeUtils::CurrentNetTimeLong();
    tasks.Save();
    const DRAchieve& row = *AchieveConfigStruct;
    if (row.RewardType == TaskRewardType::kDiamond) Rewards::PayDiamonds(this, row.RewardCount);
    if (row.RewardType == TaskRewardType::kSkin) AwardSkin(row.RewardCount);

    Refresh();
    mTaskForm->RefreshHint();
    mTaskForm->Celebrate(*Entity->Got);
    GameEntry::SDK().OnEvent(AnalyticsEvent::AchievementCollected, std::to_string(achieveId));
}

void AchieveItemView::OnGo() {
    mTaskForm->Close(true);
    // The home layer may be absent, so each use is guarded. Task types without a case of their own
    // just close the form.
    HomeLayer* home = Home();
    switch (TaskType{AchieveConfigStruct->TaskType}) {
        case TaskType::BreakBrick:
        case TaskType::HighestScore:
            if (home) home->OnPlayGame();
            break;
        case TaskType::WatchAd: WatchAd(AdPlace::Achievement); break;
        case TaskType::ConsumeDiamond: UIExtension::OpenUIForm(UIFormId::ShopLayer); break;
        case TaskType::PlayEndless:
        case TaskType::EndlessHighScore:
        case TaskType::EndlessTotalScore:
            if (home) home->OnEndlessGame();
            break;
        case TaskType::PassHardStage:
        case TaskType::HardHighScore:
            if (home) home->OnPlayHardGame();
            break;
        default: break;
    }
}

void AchieveView::Show() {
    mEntity->root->SetActive(true);
    Refresh();
    // The advertisement button is reported as shown on each Show until this achievement has been
    // claimed. The row is looked for first, as the table may not have it.
    if (Table().HasDataRow(kFirstWatchAdAchieveId) &&
        TaskData::Instance().AchieveOf(kFirstWatchAdAchieveId).gotTimestamp == 0)
        StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlace::Achievement);
}

void AchieveView::Hide() {
    mEntity->root->SetActive(false);
}

void AchieveView::Refresh() {
    if (mAchieveItemViews.empty()) BuildRows();
    // Only the pointers change places, so each view keeps its entity. A claimable id 9 (99991)
    // comes before a started id 4 (9996).
    std::ranges::sort(mAchieveItemViews, [](const auto& x, const auto& y) {
        return AchieveComparer::Compare(x->achieveId, y->achieveId) < 0;
    });
    for (const auto& view : mAchieveItemViews) {
        view->Refresh();
        // Moving each row to the end in sorted order leaves the first view on top and the scene in
        // the same order as the list.
        view->Entity->root->SetAsLastSibling();
    }
    // The order may have changed, so the list goes back to its top, where claimable rows are.
    mEntity->itemRoot->GetComponentInParent<ScrollView>()->SetNormalizedPosition(kListTop);
}

void AchieveView::BuildRows() {
    for (const DRAchieve* row : Table().GetAllDataRows()) {
        auto view = std::make_unique<AchieveItemView>(mEntity->AddRow()->GetComponent<AchieveItemEntity>(),
                                                      mEntity->GetComponent<TaskForm>());
        // The id is set before the view joins the list, because Refresh goes on to sort and draw
        // all of them.
        view->Set(row->Id);
        mAchieveItemViews.push_back(std::move(view));
    }
}

}  // namespace Tarvok

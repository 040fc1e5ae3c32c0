/*
 * Queues the ids of finished achievements and daily tasks and shows a banner for one at a time.
 * Adding an id starts a banner only if none is up; otherwise the id waits until the running one is
 * done. A banner passes through a chain of steps, each handing the next one to a tween or a timer:
 * slide in, rest, slide out, then look for the next id. With the default times that takes 0.5 + 1
 * + 0.5 = 2 seconds.
 */
#include "game/features/tasks/TweetForm.h"

#include "engine/scene/NodeTweens.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/features/NumberedIcons.h"
#include "game/framework_layer/UIExtension.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

// The queue must not be empty.
int TakeFirst(std::queue<int>& ids) {
    const int id = ids.front();
    ids.pop();
    return id;
}

// In a stage the top of the screen belongs to the level bar or the bomb, the score and the clock, also while its end
// is shown, so the banner comes in from the bottom edge whenever the home screen is away.
void ChooseEdge(Node& item) {
    const bool fromBottom = !UIExtension::HasUIForm(UIFormId::HomeLayer);
    const Vec3 mirror{1, fromBottom ? -1 : 1, 1};
    // Flipping the outer node turns the start height of 200 from above to below. The item is
    // flipped as well, and as -1 times -1 is 1, its text stays upright.
    item.Parent()->Parent()->SetLocalScale(mirror);
    item.SetLocalScale(mirror);
}

}  // namespace

TARVOK_COMPONENT(TweetEntity)
TARVOK_COMPONENT(TweetAchieveItemEntity)
TARVOK_COMPONENT(TweetTaskItemEntity)
TARVOK_COMPONENT(TweetForm)

void TweetEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, AchieveItem, TaskItem);
}

void TweetAchieveItemEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, TaskIconRoot, TaskInfoText);
}

void TweetTaskItemEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, taskInfoText);
}

void TweetAchieveItemView::Refresh(int achieveId) const {
    const DRAchieve* row = GameEntry::DataTable().GetDataRow<DRAchieve>(achieveId);
    mEntity->TaskInfoText->SetText(row->Detail);
    ShowNumberedIcon(*mEntity->TaskIconRoot, row->TaskType);
}

void TweetTaskItemView::Refresh(int taskId) const {
    mEntity->taskInfoText->SetText(GameEntry::DataTable().GetDataRow<DRDailyTask>(taskId)->Info);
}

TweetView::TweetView(TweetEntity* entity)
    : mEntity(entity),
      mTweetAchieveItemView{entity->GetComponent<TweetAchieveItemEntity>()},
      mTweetTaskItemView{entity->GetComponent<TweetTaskItemEntity>()} {
    // Hides both items, whatever state the scene left them in.
    ShowDone();
}

void TweetView::AddAchieve(int id) {
    mAchieveIds.push(id);
    Search();
}

void TweetView::AddTask(int id) {
    mTaskIds.push(id);
    Search();
}

void TweetView::Search() {
    // The id stays in its queue; the end of the running banner searches again.
    if (mIsShowing) return;
    // An achievement added while a task banner is up goes before tasks that were already waiting.
    if (!mAchieveIds.empty()) return ShowAchieve(TakeFirst(mAchieveIds));
    if (!mTaskIds.empty()) ShowTask(TakeFirst(mTaskIds));
}

void TweetView::ShowAchieve(int id) {
    mTweetAchieveItemView.Refresh(id);
    Drop(mEntity->AchieveItem, &TweetView::AchieveStay);
}

void TweetView::ShowTask(int id) {
    mTweetTaskItemView.Refresh(id);
    Drop(mEntity->TaskItem, &TweetView::TaskStay);
}

void TweetView::Drop(Node* item, Step next) {
    mIsShowing = true;
    ChooseEdge(*item);
    // Placed before it is activated, so it does not appear at its old position first.
    item->SetLocalPosition({0, mStartPosition, 0});
    item->SetActive(true);
    Slide(item, mEndPosition, next);
}

void TweetView::Slide(Node* item, float height, Step next) {
    // One tween serves both items, so a former slide is stopped before the next begins.
    mItemMoveTweener.Kill();
    mItemMoveTweener = TweenLocalY(item, height, mSlideTime).OnComplete([this, next] { (this->*next)(); });
}

void TweetView::Stay(Step next) {
    mItemStayTimer.Cancel();
    mItemStayTimer = Timer::After(this, mStayTime, [this, next] { (this->*next)(); });
}

void TweetView::ShowDone() {
    mEntity->AchieveItem->SetActive(false);
    mEntity->TaskItem->SetActive(false);
    // Has to be cleared before the search, which would otherwise return at once and leave the
    // queues waiting.
    mIsShowing = false;
    Search();
}

void TweetForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    // Ids can be added only after this, since both entry points use the view directly.
    mTweetView.emplace(GetComponent<TweetEntity>());
}

}  // namespace Tarvok

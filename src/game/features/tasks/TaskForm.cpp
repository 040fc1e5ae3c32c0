/*
 * Ties the three tabs of the task form together: it creates their views, chooses which one is
 * shown, and keeps the dots on the tabs current. Every choice of a tab goes through one method
 * that shows the chosen view and hides the others, and showing a view also redraws it. The views
 * call back after a claim to renew the dots and play the burst.
 */
#include "game/features/tasks/TaskForm.h"

#include "game/common/GMNotification.h"
#include "game/common/widgets/TaskEntity.h"
#include "game/player/HintEvents.h"
#include "game/player/TaskData.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

template <class View>
void ShowTab(const TabFaces& tab, View& view, const TabFaces* chosen) {
    // Tabs are told apart by address, so the pointer passed in must be one of the entity's own
    // tabs.
    const bool isChosen = &tab == chosen;
    tab.Choose(isChosen);
    isChosen ? view.Show() : view.Hide();
}

}  // namespace

TARVOK_COMPONENT(TaskForm)

void TaskForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    binder.Field("burst", m_burst);
    TARVOK_HANDLER(binder, OnSigninTab);
    TARVOK_HANDLER(binder, OnDailyTab);
    TARVOK_HANDLER(binder, OnAchieveTab);
    TARVOK_HANDLER(binder, OnBack);
}

void TaskForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    mEntity = GetComponent<TaskEntity>();
    // The views take their nodes from components beside the form, so they can only be made once it
    // is initialised, and before any tab is selected.
    mSigninView.emplace(GetComponent<SigninEntity>());
    mDailyView.emplace(GetComponent<DailyEntity>());
    mAchieveView.emplace(GetComponent<AchieveEntity>());
    GMNotification::Instance().AddNotification(Constant::Notification::EventId_Home, this, &TaskForm::OnNotification);
}

void TaskForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    Refresh();
}

void TaskForm::OnNotification(const GMEventArgs& args) {
    // A download has replaced the records.
    if (IsLive() && args.EventType == Constant::Notification::UpDataAllData) Refresh();
}

void TaskForm::Refresh() {
    // This also brings the day up to date, which the checks below rely on.
    RefreshHint();
    const TaskData& tasks = TaskData::Instance();
    if (!tasks.IsSignedToday()) return OnSigninTab();
    if (tasks.HasClaimableDaily()) return OnDailyTab();
    if (tasks.HasClaimableAchieve()) return OnAchieveTab();
    // With nothing to claim the sign-in tab is the one to open.
    OnSigninTab();
}

void TaskForm::RefreshHint() {
    TaskData& tasks = TaskData::Instance();
    tasks.RefreshDay();
    mEntity->signTab->ShowHint(!tasks.IsSignedToday());
    mEntity->dailyTab->ShowHint(tasks.HasClaimableDaily());
    mEntity->AchieveTab->ShowHint(tasks.HasClaimableAchieve());
}

void TaskForm::Celebrate(const Node& place) {
    m_burst->SetPosition(place.Position());
    PlayParticleSystem(m_burst);
}

void TaskForm::OnSigninTab() {
    SelectTab(mEntity->signTab);
}

void TaskForm::OnDailyTab() {
    SelectTab(mEntity->dailyTab);
}

void TaskForm::OnAchieveTab() {
    SelectTab(mEntity->AchieveTab);
}

void TaskForm::SelectTab(const TabFaces* chosen) {
    ShowTab(*mEntity->signTab, *mSigninView, chosen);
    ShowTab(*mEntity->dailyTab, *mDailyView, chosen);
    ShowTab(*mEntity->AchieveTab, *mAchieveView, chosen);
}

void TaskForm::OnBack() {
    Close(true);
    // Lets listeners outside the form renew their own hint after whatever was claimed here.
    GameEntry::Event().Fire(this, TaskHintChangeEventArgs{});
}

}  // namespace Tarvok

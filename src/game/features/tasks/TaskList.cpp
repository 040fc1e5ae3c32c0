/*
 * Holds what the rows of both task lists share: copying the template row, filling its nodes, and
 * wiring its two buttons to the handlers of the derived view. It also starts the advertisement a
 * row may lead to and finds the home screen.
 */
#include "game/features/tasks/TaskList.h"

#include <fmt/format.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/features/NumberedIcons.h"
#include "game/features/Rewards.h"
#include "game/features/tasks/TaskForm.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/SDKComponent.h"
#include "game/player/NumberText.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int32_t kAdDiamonds = 5;

}  // namespace

void TaskListEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, root, item, itemRoot);
}

Node* TaskListEntity::AddRow() const {
    Node* row = item->Clone(itemRoot);
    // Set explicitly, so the template itself can stay hidden.
    row->SetActive(true);
    return row;
}

void TaskRowEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, root, NameText, IconRoot, ProgressText, progress, CountText, Get, Go, Got);
}

void TaskRowEntity::ShowTask(const std::string& name, int32_t taskType, int32_t rewardCount) const {
    NameText->SetText(name);
    CountText->SetText(std::to_string(rewardCount));
    ShowNumberedIcon(*IconRoot, taskType);
}

void TaskRowEntity::ShowProgress(int64_t count, double goal) const {
    ProgressText->SetText(fmt::format("{}/{}", count, NumberText(goal)));
    // A count of 3 towards 4 gives 0.75. A goal of zero or less shows a full bar instead of
    // dividing by it.
    progress->SetValue(goal > 0 ? static_cast<float>(static_cast<double>(count) / goal) : 1);
}

void TaskRowEntity::ShowState(State state) const {
    // Each node is set every time, so exactly one of the three is left showing.
    Go->SetActive(state == State::Go);
    Get->SetActive(state == State::Get);
    Got->SetActive(state == State::Got);
}

TaskRowView::TaskRowView(const TaskRowEntity& entity, TaskForm* taskForm) : mTaskForm(taskForm) {
    // The handlers are virtual but run only on a press, when the derived row is fully built.
    entity.Get->GetComponentInChildren<Button>()->onClick.Connect(this, [this] { OnGet(); });
    entity.Go->GetComponentInChildren<Button>()->onClick.Connect(this, [this] { OnGo(); });
}

bool TaskRowView::WatchAd(AdPlace place) {
    if (!GameEntry::SDK().GetADStatus()) return false;
    GameEntry::SDK().ShowAD(this, place, [this] { Rewards::PayDiamonds(this, kAdDiamonds); });
    // True means the advertisement was asked for, not that it was watched; the diamonds come from
    // the callback.
    return true;
}

HomeLayer* TaskRowView::Home() {
    return UIExtension::GetUIForm<HomeLayer>(UIFormId::HomeLayer);
}

}  // namespace Tarvok

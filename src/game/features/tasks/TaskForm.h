#pragma once

#include <optional>

#include "game/features/tasks/AchieveView.h"
#include "game/features/tasks/DailyView.h"
#include "game/features/tasks/SigninView.h"
#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class TabFaces;
class TaskEntity;
struct GMEventArgs;

// The task centre: the sign-in, the daily tasks and the achievements, each on a tab. It needs the server time.
class TaskForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // Puts a dot on each tab that has something to claim.
    void RefreshHint();
    // Bursts over the place where a reward was claimed.
    void Celebrate(const Node& place);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnNotification(const GMEventArgs& args);

    // Opens the first tab that has something to claim.
    void Refresh();
    void OnSigninTab();
    void OnDailyTab();
    void OnAchieveTab();
    void SelectTab(const TabFaces* chosen);
    void OnBack();

    Ref<TaskEntity> mEntity;
    std::optional<SigninView> mSigninView;
    std::optional<DailyView> mDailyView;
    std::optional<AchieveView> mAchieveView;
    Ref<Node> m_burst;
};

}  // namespace Tarvok

#pragma once

#include <optional>
#include <queue>

#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "game/framework_layer/UGuiForm.h"
#include "game/player/TaskManager.h"

namespace Tarvok {

class Text;

// The nodes of the completion banner.
class TweetEntity final : public Component {
public:
    Ref<Node> AchieveItem;
    Ref<Node> TaskItem;

    void Bind(Binder& binder) override;
};

// What the banner of an achievement shows.
class TweetAchieveItemEntity final : public Component {
public:
    Ref<Node> TaskIconRoot;
    Ref<Text> TaskInfoText;

    void Bind(Binder& binder) override;
};

// What the banner of a daily task shows.
class TweetTaskItemEntity final : public Component {
public:
    Ref<Text> taskInfoText;

    void Bind(Binder& binder) override;
};

// Fills the banner of an achievement.
struct TweetAchieveItemView {
    void Refresh(int achieveId) const;

    Ref<TweetAchieveItemEntity> mEntity;
};

// Fills the banner of a daily task.
struct TweetTaskItemView {
    void Refresh(int taskId) const;

    Ref<TweetTaskItemEntity> mEntity;
};

// Shows the waiting banners one at a time, achievements first: each drops in, rests and slides away.
class TweetView : public Object {
public:
    explicit TweetView(TweetEntity* entity);

    void AddAchieve(int id);
    void AddTask(int id);

private:
    using Step = void (TweetView::*)();

    void Search();
    void ShowAchieve(int id);
    void AchieveStay() { Stay(&TweetView::AchieveUp); }
    void AchieveUp() { Slide(mEntity->AchieveItem, mStartPosition, &TweetView::ShowDone); }
    void ShowTask(int id);
    void TaskStay() { Stay(&TweetView::TaskUp); }
    void TaskUp() { Slide(mEntity->TaskItem, mStartPosition, &TweetView::ShowDone); }
    void ShowDone();

    void Drop(Node* item, Step next);
    void Slide(Node* item, float height, Step next);
    void Stay(Step next);

    Ref<TweetEntity> mEntity;
    std::queue<int> mAchieveIds;
    std::queue<int> mTaskIds;
    bool mIsShowing = false;
    Tween mItemMoveTweener;
    Timer mItemStayTimer;
    TweetAchieveItemView mTweetAchieveItemView;
    TweetTaskItemView mTweetTaskItemView;
    float mStartPosition = 200;
    float mEndPosition = 0;
    float mSlideTime = 0.5f;
    float mStayTime = 1;
};

// Announces the daily tasks and achievements that reach their goals. It stays open for the whole run.
class TweetForm final : public UGuiForm, public TaskBanner {
public:
    void AddTask(int taskId) override { mTweetView->AddTask(taskId); }
    void AddAchieve(int achieveId) override { mTweetView->AddAchieve(achieveId); }

private:
    void OnInit(const UserData& userData) override;

    std::optional<TweetView> mTweetView;
};

}  // namespace Tarvok

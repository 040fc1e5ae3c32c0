#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/player/FestivalEventData.h"

namespace Tarvok {

class Button;
class Image;
class Slider;
class Text;
struct DREventSignin;
struct DREventTask;

// Where a day of the festival stands with its sign-in.
enum class SignState { Signed, Closed, Today, Missed };

// A row of the festival's list: the day's sign-in, or one of its tasks.
class EventTaskItem final : public Component {
public:
    Ref<Image> RewardIcon;

    void Bind(Binder& binder) override;

    void ShowSignIn(std::string title, const DREventSignin& reward, SignState state) const;
    void ShowTask(const DREventTask& row, const FestivalEventData::Task& task) const;

private:
    void ShowReward(const DREventSignin& reward) const;

    Ref<Text> Profile;
    Ref<Slider> Progress;
    Ref<Text> ProgressText;

    // Of the sign-in row.
    Ref<Text> RewardText;
    Ref<Image> RewardSkin;
    Ref<Button> GetButton;
    Ref<Text> GetButtonText;
    Ref<Node> AdIcon;

    // Of a task's row, which pays nothing: the mark at its end says whether the day's task is done.
    Ref<Node> TypeIcons;
    Ref<Node> DoneMark;
    Ref<Node> PendingMark;
};

}  // namespace Tarvok

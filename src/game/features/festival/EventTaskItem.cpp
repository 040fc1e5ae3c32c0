/*
 * Fills one row of the festival's list from the values it is given, either as a sign-in with a
 * reward and a button or as a task with progress and an end mark. It keeps no state of its own and
 * changes no progress, so the owner has to call it again after each change.
 */
#include "game/features/festival/EventTaskItem.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/UIUtils.h"
#include "game/features/GreenButton.h"
#include "game/features/NumberedIcons.h"
#include "game/merge/BallDisplay.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {

TARVOK_COMPONENT(EventTaskItem)

void EventTaskItem::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, Profile, Progress, ProgressText, TypeIcons, DoneMark, PendingMark);
    TARVOK_BIND(binder, RewardIcon, RewardText, RewardSkin, GetButton, GetButtonText, AdIcon);
}

void EventTaskItem::ShowSignIn(std::string title, const DREventSignin& reward, SignState state) const {
    const bool isSigned = state == SignState::Signed;
    const bool isMissed = state == SignState::Missed;
    Profile->SetText(std::move(title));
    ShowReward(reward);
    Progress->SetValue(isSigned ? 1 : 0);
    ProgressText->SetText(isSigned ? "1/1" : "0/1");
    GetButtonText->SetText(isSigned ? "已签到" : isMissed ? "补签" : "签到");
    AdIcon->SetActive(isMissed);
    // A missed day keeps a usable button, with the advertisement icon beside it; signed and closed
    // days turn it grey.
    ShowGreenButton(*GetButton, isMissed || state == SignState::Today);
}

void EventTaskItem::ShowReward(const DREventSignin& reward) const {
    const bool isSkin = reward.RewardType == TaskRewardType::kSkin;
    // The icon's parent is switched, not the icon alone, so whatever else sits under that parent
    // goes with it.
    RewardIcon->GetNode()->Parent()->SetActive(!isSkin);
    RewardSkin->SetActive(isSkin);
    // For a skin the count is the id of the ball to show.
    if (isSkin) return BallDisplay::ShowIcon(RewardSkin, BallDisplay::Row(reward.RewardCount));
    const char* sprite = reward.RewardType == TaskRewardType::kDiamond ? "home_baoshi_1" : "home_jinbi_1";
    UIUtils::UpdateImageInAtlas(RewardIcon.Get(), "UIHomeAtlas", sprite, true);
    RewardText->SetText(std::to_string(reward.RewardCount));
}

void EventTaskItem::ShowTask(const DREventTask& row, const FestivalEventData::Task& task) const {
    Profile->SetText(row.Info);
    ShowNumberedIcon(*TypeIcons, row.TaskType);
    // A finished task shows a full bar whatever its count says.
    Progress->SetValue(task.Got ? 1 : static_cast<float>(task.Count / row.AchieveCount));
    ProgressText->SetText(fmt::format("{0}/{1}", task.Count, RoundTo<int>(row.AchieveCount)));
    DoneMark->SetActive(task.Got);
    PendingMark->SetActive(!task.Got);
}

}  // namespace Tarvok

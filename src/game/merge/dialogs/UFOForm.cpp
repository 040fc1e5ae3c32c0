/*
 * Offers one of two rewards, drawn at the opening, for diamonds or for an advertisement. The draw
 * is kept in rewardType, so both buttons hand GetReward the reward that the picture and the text
 * announced. The income reward sets a skill property, stores its end and starts a timer to finish
 * it; the capsules go straight to the board with a ball chosen by UfoRewardBall. The UFOSkill
 * setting links the two: while it is set, the draw gives capsules.
 */
#include "game/merge/dialogs/UFOForm.h"

#include <array>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SettingComponent.h"
#include "game/common/UIUtils.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/TimeUtils.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kIncomePercent = 70;
constexpr int kCapsules = 4;

// The level of the capsules' ball by the player's ball level. The saucer does not come before level 4.
constexpr std::array rewardBallId = {-1, -1, -1, 2, 2, 3, 3, 4, 4, 4, 5, 5};
constexpr int kLevelsBehind = 8;

std::string UfoEndAfter(double seconds) {
    return TimeUtils::CurrentNetTime().AddSeconds(seconds).Format();
}

// The end is stored for the player service, which finishes a bonus that the game was closed on. One that is written
// before the server's time is known is written again once it is, as far from then as the bonus has left.
void StartIncomeBonus() {
    PlayerService& player = PlayerService::Instance();
    player.SetSkillProperty(SkillID::INCOME2, PlayerService::kUfoIncomeBonus);
    SettingComponent& settings = GameEntry::Setting();
    const std::string end = UfoEndAfter(PlayerService::kUfoIncomeSeconds);
    settings.SetString(Constant::UI::UFOSkillEndTime, end);
    settings.SetBool(Constant::UI::UFOSkill, true);
    settings.Save();
    Timer::After(&player, PlayerService::kUfoIncomeSeconds, [&player] { player.EndUfoSkill(); });
    if (TimeUtils::IsNetTime()) return;
    TimeUtils::WhenKnown([end, startedAt = Clock::RealTime()] {
        SettingComponent& settings = GameEntry::Setting();
        // The stored end serves as the mark of this bonus. If the bonus is over, or another has
        // stored its own end since, the setting must stay untouched.
        if (!settings.GetBool(Constant::UI::UFOSkill) || settings.GetString(Constant::UI::UFOSkillEndTime) != end)
            return;
        // With 20 seconds gone by, the new end lies the full length less 20 seconds after the
        // server's present time.
        settings.SetString(Constant::UI::UFOSkillEndTime,
                           UfoEndAfter(PlayerService::kUfoIncomeSeconds - (Clock::RealTime() - startedAt)));
        settings.Save();
    });
}

}  // namespace

int UfoRewardBall(int ballLevel) {
    // The formula takes over from the table without a jump: level 12 gives 5 - 1 = 4, and level 13
    // gives 13 - 8 = 5.
    if (ballLevel > std::ssize(rewardBallId)) return ballLevel - kLevelsBehind;
    // The table counts one higher than the result, so level 4 gives 2 - 1 = 1. Levels below 1 read
    // the first entry, and the outer max turns a -1 entry into 0.
    return std::max(rewardBallId[std::max(ballLevel, 1) - 1] - 1, 0);
}

TARVOK_COMPONENT(UFOForm)

void UFOForm::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_BIND(binder, m_RewardIMG, m_RewardText);
    TARVOK_HANDLER(binder, OnDiamondRewardClick);
    TARVOK_HANDLER(binder, OnVideoRewardClick);
    TARVOK_HANDLER(binder, OnCloseClick);
}

void UFOForm::OnOpen(const UserData& userData) {
    OfferDialog::OnOpen(userData);
    // A bonus that is still running rules income out; its timer would otherwise cut the second one
    // short.
    const bool isIncome =
        Random::Range(0, 100) < kIncomePercent && !GameEntry::Setting().GetBool(Constant::UI::UFOSkill);
    rewardType = isIncome ? RewardType::Income : RewardType::Capsules;
    UIUtils::UpdateImage(m_RewardIMG.Get(), isIncome ? "UFO/activity_feidie_2" : "UFO/activity_feidie_3", true);
    // The texts carry their own figures: five times the income, 60 seconds, four balls. A change
    // to the bonus or to kCapsules has to be made here too.
    m_RewardText->SetText(isIncome ? "金币收益5倍  持续60秒!" : "获得免费球礼包×4");
    OfferAd(isIncome ? AdPlace::UfoIncome : AdPlace::UfoBalls);
}

void UFOForm::OnDiamondRewardClick() {
    PlayClick();
    // When the diamonds do not suffice the form stays open, so the advertisement can still be
    // chosen.
    if (PayDiamonds(NEED_DIAMOND, false)) return GetReward(false, rewardType);
    UiManager::Instance().ShowMsgForm("钻石不足");
    SoundExtension::PlayUISound(UISoundId::Refuse);
}

void UFOForm::OnVideoRewardClick() {
    PlayClick();
    WatchAd([this] { GetReward(true, rewardType); });
}

void UFOForm::OnCloseClick() {
    Close();
}

void UFOForm::GetReward(bool isVideo, RewardType type) {
    if (type == RewardType::Income) {
        StartIncomeBonus();
        Report(isVideo ? AnalyticsEvent::UfoIncomeByAd : AnalyticsEvent::UfoIncomePlain);
    } else {
        // The level is read as the reward is handed out, not at the opening.
        const int ballId = UfoRewardBall(PlayerService::Instance().UserData().BallLevel);
        SynthesisHelper::Instance().AddMoreBall(ballId, BallStatus::BS_CAPSULE, kCapsules);
        Report(isVideo ? AnalyticsEvent::UfoBallsByAd : AnalyticsEvent::UfoBallsPlain);
    }
    Close();
}

}  // namespace Tarvok

/*
 * Shows one celebrated level at a time and lets the player take its reward plainly or doubled for
 * an advertisement. Opening takes the level from PlayerService and holds its row in m_info, which
 * the later steps read and closing clears. Both buttons bring the reward to its multiple, send the
 * coins and diamonds flying and close. Closing then asks for the next celebrated level and opens
 * the dialog again for it, so several levels gained at once are worked off one after another.
 */
#include "game/merge/dialogs/PlayerLevelupDialog.h"

#include <fmt/core.h>

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/SDKComponent.h"
#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kAdMultiple = 2;

}  // namespace

TARVOK_COMPONENT(PlayerLevelupDialog)

void PlayerLevelupDialog::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_BIND(binder, CrossText, GoldText, DiamondText, Rewards);
    TARVOK_HANDLER(binder, OnTeceive);
    TARVOK_HANDLER(binder, OnVideo);
}

void PlayerLevelupDialog::OnOpen(const UserData& userData) {
    OfferDialog::OnOpen(userData);
    Report(AnalyticsEvent::LevelUpDialogOpened);
    const std::optional<int> level = PlayerService::Instance().CelebratedLevel();
    // Without a level, or without a row for it, m_info is null and the dialog leaves before any
    // text is filled in.
    m_info = level ? CommonDao::Instance().GetPlayerLevelupInfo(*level) : nullptr;
    if (!m_info) return Close(true);

    CrossText->SetText(fmt::format("<size=80>等级提升至</size><size=90>{}</size><size=80>级</size>", m_info->Id));
    GoldText->SetText(MathUtils::GetFormattedData(m_info->RewardGold, 2));
    DiamondText->SetText(std::to_string(m_info->RewardDiamond));
    AnimateRewards();
    OfferAd(AdPlace::LevelUp);
    WaitUnseenUnderANewBall();
}

void PlayerLevelupDialog::AnimateRewards() const {
    const std::string variant = GameEntry::SDK().GetABValue(Constant::ABTestKey::UI_Button_Test);
    if (variant != "1" && variant != "2") return;
    // The amounts decide which cards the clip animates; RewardGold is text, hence the comparison
    // with "0". Variant 2 and a level without diamonds give "ui_b_playerlevelup_gold".
    const char* rewards = m_info->RewardDiamond == 0 ? "gold" : m_info->RewardGold == "0" ? "diamond" : "gold_diamond";
    PlayAnimator(Rewards.Get(), fmt::format("{}_playerlevelup_{}", variant == "1" ? "ui" : "ui_b", rewards));
}

// A download that replaced the record took the level back, and with it the reward that the dialog offers.
void PlayerLevelupDialog::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    OfferDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    // An empty level also differs from the id, so the dialog leaves when nothing is celebrated any
    // more. IsLeave keeps a close that is under way from being asked for again each frame.
    if (m_info && !IsLeave && PlayerService::Instance().CelebratedLevel() != m_info->Id) return Close(true);
    WaitUnseenUnderANewBall();
}

// The new ball of the merge that raised the level shows first, and its reveal has no panel to hide this one's.
void PlayerLevelupDialog::WaitUnseenUnderANewBall() {
    const bool covered = m_info && UIExtension::HasUIForm(UIFormId::GetBallLayer);
    if (covered) {
        // A clip still running could go on writing the alpha, so it stops before the panel is
        // hidden.
        if (auto* animator = GetNode()->GetComponent<Animator>()) animator->Stop();
        m_CanvasGroup->SetAlpha(0);
    } else if (m_isCovered) {
        // m_isCovered still holds the state of the previous call here, so this runs once, as the
        // ball's form goes away. The reward animation starts over because its first run went by
        // unseen.
        PlayAnimator(GetNode(), "FormIn");
        AnimateRewards();
    }
    m_isCovered = covered;
}

void PlayerLevelupDialog::OnClose(const UserData& userData) {
    OfferDialog::OnClose(userData);
    PlayerService& player = PlayerService::Instance();
    if (m_info) player.ShowLevelupReward(m_info->Id, 1);
    m_info = nullptr;
    m_isCovered = false;
    if (player.CelebratedLevel()) UiManager::Instance().ShowPlayerLevelupDialog();
}

void PlayerLevelupDialog::OnTeceive() {
    PlayClick();
    AddGoldAndDiamond(1);
    Close(true);
}

void PlayerLevelupDialog::OnVideo() {
    PlayClick();
    WatchAd([this] {
        AddGoldAndDiamond(kAdMultiple);
        Close(true);
    });
}

// The level paid the reward once already; the counters show what it comes to now, as it flies in.
void PlayerLevelupDialog::AddGoldAndDiamond(int p) {
    const PlayerService::Gain shown = PlayerService::Instance().ShowLevelupReward(m_info->Id, p);
    if (shown.diamonds > 0) FlyDiamonds(static_cast<double>(shown.diamonds));
    if (shown.gold > 0) FlyCoins(shown.gold);
}

}  // namespace Tarvok

#include "game/merge/dialogs/PlayerLevelupDialog.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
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
    m_info = CommonDao::Instance().GetPlayerLevelupInfo(PlayerService::Instance().UserData().Level);
    if (!m_info) return Close(true);

    CrossText->SetText(fmt::format("<size=80>等级提升至</size><size=90>{}</size><size=80>级</size>", m_info->Id));
    GoldText->SetText(MathUtils::GetFormattedData(m_info->RewardGold, 2));
    DiamondText->SetText(std::to_string(m_info->RewardDiamond));
    AnimateRewards();
    OfferAd(AdPlace::LevelUp);
}

void PlayerLevelupDialog::AnimateRewards() const {
    const std::string variant = GameEntry::SDK().GetABValue(Constant::ABTestKey::UI_Button_Test);
    if (variant != "1" && variant != "2") return;
    const char* rewards = m_info->RewardDiamond == 0 ? "gold" : m_info->RewardGold == "0" ? "diamond" : "gold_diamond";
    PlayAnimator(Rewards.Get(), fmt::format("{}_playerlevelup_{}", variant == "1" ? "ui" : "ui_b", rewards));
}

void PlayerLevelupDialog::OnClose(const UserData& userData) {
    OfferDialog::OnClose(userData);
    PlayerService::Instance().ShowHeldGain();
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

// The level paid the reward once already; the counters show it now, as it flies in.
void PlayerLevelupDialog::AddGoldAndDiamond(int p) {
    PlayerService& player = PlayerService::Instance();
    player.AddLevelupReward(*m_info, p - 1);
    player.ShowHeldGain();
    const double gold = MathUtils::ScientificNotation(m_info->RewardGold) * p;
    const int64_t diamonds = int64_t{m_info->RewardDiamond} * p;
    if (diamonds > 0) FlyDiamonds(static_cast<double>(diamonds));
    if (gold > 0) FlyCoins(gold);
}

}  // namespace Tarvok

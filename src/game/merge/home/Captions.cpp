/*
 * Writes the home screen's figures, captions and button faces from the current state of the
 * player, the board and the configuration. An update method reads its sources afresh and does not
 * depend on the others, so one can be called alone whenever its value changes; UpdateAll runs them
 * together. The shop mark and the recycling bin are left out of UpdateAll and need calls of their
 * own. The endless and the hard mode both open through HasPassed, which looks at the survival
 * stage.
 */
#include <fmt/format.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
#include "game/common/UIUtils.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/CommonDao.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

constexpr const char* kHomeAtlas = "UIHomeAtlas";
constexpr const char* kEndlessFace = "home_wujinmoshianniu_1";
constexpr const char* kEndlessAdFace = "home_wujinmoshianniu_2";
constexpr const char* kLockedFace = "home_wujinmoshianniu_3";
constexpr const char* kHardFace = "home_diyuanniu_1";
constexpr const char* kShutBin = "home_feiqianniu_1";
constexpr const char* kOpenBin = "home_feiqianniu_2";

// Above this ball level the shop offers a ball for an advertisement.
constexpr int kFreeMarkBallLevel = 7;

std::string Amount(double value) {
    return MathUtils::GetFormattedData(value, 2);
}

// Seven digits are all that a float holds: 1.2 reads as 120, not 120.00001.
std::string Percent(SkillID skill) {
    return fmt::format("{:.7g}%", PlayerService::Instance().GetSkillProperty(skill) * 100);
}

// The game level is the stage to play next, so the comparison is strict: with a limit of 10, level
// 10 is still locked and level 11 opens the mode.
bool HasPassed(int stage) {
    return PlayerService::Instance().GetGameLevel(GameMode::Survival) > stage;
}

}  // namespace

void HomeLayer::UpdateAll() {
    UpdateLevelCaptions();
    UpdateGold();
    UpdateDiamond();
    UpdateExperience();
    UpdateAttributes();
    UpdateQuickPurchase();
    UpdateEndlessStatus();
    UpdateHardModeStatus();
}

void HomeLayer::UpdateLevelCaptions() {
    const PlayerService& player = PlayerService::Instance();
    m_NormalLevelText->SetText(fmt::format("关卡模式\n第{}关", player.GetGameLevel(GameMode::Survival)));
    m_HardLevelText->SetText(fmt::format("地狱模式\n第{}关", player.GetGameLevel(GameMode::Hard)));
}

void HomeLayer::UpdateGold() {
    constexpr float kPulseSeconds = 0.1f;
    m_goldText->SetText(Amount(PlayerService::Instance().ShownGold()));
    Node* text = m_goldText->GetNode();
    // A pulse still running from the last change would fight the new one over the scale. The new
    // one starts from whatever scale the old one left, and still ends at 1.
    Tween::KillAll(text);
    Tween::Sequence(text)
        .Append(TweenScale(text, {1.3f, 1.3f, 1}, kPulseSeconds))
        .Append(TweenScale(text, Vec3(1), kPulseSeconds));
}

void HomeLayer::UpdateDiamond() {
    m_diamondText->SetText(Amount(static_cast<double>(PlayerService::Instance().ShownDiamonds())));
}

void HomeLayer::UpdateExperience() {
    PlayerService& player = PlayerService::Instance();
    m_levelText->SetText(std::to_string(player.UserData().Level));
    // Without a row for the next level the bar keeps its last value. The casts keep the fraction:
    // 30 of 120 gives 0.25, where a division of whole numbers would give 0.
    if (const DRPlayerLevelupInfo* next = player.GetLevelupInfo())
        m_expSlider->SetValue(static_cast<float>(player.UserData().Experience) / static_cast<float>(next->TargerExp));
}

void HomeLayer::UpdateAttributes() {
    const PlayerService& player = PlayerService::Instance();
    // The same property feeds the speed and the percentage below: an income of 100 with a property
    // of 1.2 comes to 120 a second, and the next caption reads 120%.
    m_SpeedText->SetText(Amount(player.CurrentGoldIncome() * player.GetSkillProperty(SkillID::INCOME)) + " / 秒");
    m_incomeText->SetText("收益 " + Percent(SkillID::INCOME));
    m_speedUpText->SetText("加速 " + Percent(SkillID::SPEED_UP));
}

void HomeLayer::UpdateQuickPurchase() {
    SynthesisHelper& board = SynthesisHelper::Instance();
    const int ballId = board.GetQuickPurchaseBallId();
    // A ball without a row leaves the old icon in place, while the price is still written.
    if (const DRBall* ball = CommonDao::Instance().GetBallInfo(ballId))
        BallDisplay::ShowIcon(m_buyBallImage, *ball, true);
    m_buyText->SetText(Amount(board.GetBallPrice(ballId, BuyType::Gold)));
}

void HomeLayer::UpdateEndlessStatus() {
    const int limit = GameEntry::Config().EndlessLevelLimit;
    const bool isOpen = HasPassed(limit);
    const int plays = GMDictionaryData::Instance().GetInt(Constant::DataKey::EndlessPlayables, 0);
    m_EndlessButton->SetEnabled(isOpen);
    // A new day or a download can fill the plays while the refill clock is showing.
    if (plays >= GameEntry::Config().EndlessCount) m_EndlessImage->SetActive(false);
    // A negative count on an open mode leaves the face and the captions as they stand. The
    // button's state and the refill clock are settled above, so they are up to date even then.
    if (isOpen && plays < 0) return;

    const char* openFace = plays > 0 ? kEndlessFace : kEndlessAdFace;
    UIUtils::UpdateImageInAtlas(m_EndlessButton->GetNode(), kHomeAtlas, isOpen ? openFace : kLockedFace);
    m_EDes1Text->SetText(fmt::format("无尽模式\n通过{}关后开启", limit));
    m_EDes2Text->SetText(fmt::format("无尽模式 {}", plays));
    // One of the three captions shows at a time: the limit while the mode is locked, the number of
    // plays while there are some, and m_EDes3Text at 0. The return above keeps a negative count of
    // an open mode from hiding all three.
    m_EDes1Text->SetActive(!isOpen);
    m_EDes2Text->SetActive(isOpen && plays > 0);
    m_EDes3Text->SetActive(isOpen && plays == 0);
}

void HomeLayer::UpdateHardModeStatus() {
    const int limit = GameEntry::Config().HardModeLimit;
    const bool isOpen = HasPassed(limit);
    m_HardLimitText->SetText(fmt::format("地狱模式\n通过{}关后开启", limit));
    // The limit and the stage number take turns, and the button takes taps only once the limit is
    // passed.
    m_HardLimitText->SetActive(!isOpen);
    m_HardLevelText->SetActive(isOpen);
    m_PlayHardButton->Interactable = isOpen;
    UIUtils::UpdateImageInAtlas(m_PlayHardButton->GetNode(), kHomeAtlas, isOpen ? kHardFace : kLockedFace);
}

void HomeLayer::CheckShopFreeMark() {
    // The mark shows from ball level 8 on. It is set both ways, so a level that falls back hides
    // it again.
    ShopFreeMark->SetActive(PlayerService::Instance().UserData().BallLevel > kFreeMarkBallLevel);
}

void HomeLayer::ChangeRecyclingImageStatus(RecyclingStatus status) {
    // Statuses other than Open get the shut bin. Recycled is one of them, and it also sets off the
    // effects below.
    const char* bin = status == RecyclingStatus::Open ? kOpenBin : kShutBin;
    UIUtils::UpdateImageInAtlas(m_RecyclingImage.Get(), kHomeAtlas, bin, true);
    if (status != RecyclingStatus::Recycled) return;
    for (ParticleSystem* effect : m_recyclingEffects) {
        effect->SetActive(true);
        effect->Play();
    }
}

}  // namespace Tarvok

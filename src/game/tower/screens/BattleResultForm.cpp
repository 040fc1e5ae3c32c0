/*
 * Settles a finished stage's rewards and runs the screen on which the player collects them.
 * EarnPrize works out the prize, stores it in StagePrize::Current and pays it as a held gain;
 * OnOpen then only displays that record. The plain button goes straight to Collect, while the
 * advertisement button first pays the remaining share through CollectMultiplied. Collect clears
 * the record, releases the held gain to the counters and leaves for home, after the diamond flight
 * if there is one. When IsNoSynthesis is set, the stage prize is not paid and the single button
 * asks for the next stage instead.
 */
#include "game/tower/screens/BattleResultForm.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/EventComponent.h"
#include "game/common/MathUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/PrizeInfo.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/dialogs/GetPrizeForm.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/HintEvents.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/FinishStageTrigger.h"
#include "game/tower/GameHelper.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleFlyEvents.h"
#include "game/tower/screens/StageRewards.h"

namespace Tarvok {
namespace {

constexpr Vec2 kTopAlone{0, -450};
constexpr Vec2 kTopOverRows{0, -250};
constexpr int kPiecesForADraw = 10;

AdPlace AdPlaceOf(GameMode mode) {
    if (mode == GameMode::Time) return AdPlace::EndlessResult;
    return mode == GameMode::Prize ? AdPlace::PrizeResult : AdPlace::Result;
}

AnalyticsEvent MultipliedEventOf(GameMode mode) {
    if (mode == GameMode::Time) return AnalyticsEvent::EndlessResultByAd;
    return mode == GameMode::Hard ? AnalyticsEvent::HardResultByAd : AnalyticsEvent::ResultByAd;
}

// Gathers what StageRewards::For needs from the player and the tower. Without a RoadHelper the
// skill and the found props keep their defaults.
StageOutcome OutcomeOfStage(GameMode mode) {
    const PlayerService& player = PlayerService::Instance();
    StageOutcome outcome{.mode = mode,
                         .score = player.GetCurScore(mode),
                         .income = player.CurrentGoldIncome(),
                         .boost = static_cast<double>(player.GetBaseSkillProperty(SkillID::SPEED_UP)) *
                                  player.GetBaseSkillProperty(SkillID::INCOME)};
    if (const RoadHelper* road = RoadHelper::Instance()) {
        outcome.skillId = road->BallSkillId();
        outcome.skillValue = road->BallSkillValue();
        outcome.found = {static_cast<double>(road->GetPropCount(PropType::Gold)),
                         road->GetPropCount(PropType::Diamond)};
    }
    // Endless play takes its finds from the current prize record instead of the prop counts.
    // EarnPrize overwrites that record with the result, so it has to be read before then.
    if (mode == GameMode::Time) outcome.found = StagePrize::Current();
    return outcome;
}

std::string GainText(double amount) {
    return "+" + MathUtils::GetFormattedData(amount, 2);
}

// They are the player's at once; the home screen shows them as a prize of their own, which an advertisement doubles.
void HandOverLotteryPieces() {
    SkinRetroData& lottery = SkinRetroData::Instance();
    if (!lottery.IsRunning() || lottery.TempPiece < 1) return;
    PrizeInfo prize{.PrizeType = PrizeKind::Pieces,
                    .PrizeCount = lottery.TakeStagePieces(),
                    .FastGet = true,
                    .IsGranted = true,
                    .AdGetDouble = true};
    // Compares the prize with the pieces still lacking for a draw: with 7 held, a prize of 3 is
    // enough to attach the hint. The callback must be set before the prize is handed on below.
    if (prize.PrizeCount >= int64_t{kPiecesForADraw} - PieceData::Instance().LotteryPieces())
        prize.OnGetFinish = [](bool) { GameEntry::Event().Fire(nullptr, EventHintEventArgs{}); };
    GetPrizeForm::Pay(prize);
    SynthesisHelper::Instance().CheckPopEventPrize(prize);
}

}  // namespace

TARVOK_COMPONENT(BattleResultForm)

void BattleResultForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, Tittle, TittleSprite, ButtonList, ButtonList_B, Captions, Captions_B, GetBtnList,
                ABTestHeight_A, ABTestHeight_B, TopRoot, MiddleRoot, TimeModeScoreText, TimeGoldText, TimeDiamondText,
                TimeEggText);
    TARVOK_HANDLER(binder, OnBtnClick);
    TARVOK_HANDLER(binder, OnADBtnClick);
}

void BattleResultForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    Anim = GetComponent<Animator>();
}

// The outcome is read in full before Current is replaced, which matters because endless play reads
// Current as its input. Lottery pieces are handed over even when IsNoSynthesis keeps the stage
// prize from being paid.
void BattleResultForm::EarnPrize() {
    StagePrize::Current() = StageRewards::For(OutcomeOfStage(RoadHelper::Mode()));
    if (!GameEntry::Config().IsNoSynthesis) Pay(StagePrize::Current());
    HandOverLotteryPieces();
}

void BattleResultForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const GameMode mode = RoadHelper::Mode();
    const bool hasRows = !StageRewards::PaysOnlyDiamonds(mode);
    // Has to run before anything touches buttons or captions, since it fills ButtonListUse and
    // CaptionsUse, on which the later steps work.
    ChooseLayout();
    Tittle->SetSprite(TittleSprite.at(mode == GameMode::Time ? 1 : 0));
    TopRoot->SetAnchoredPosition(hasRows ? kTopOverRows : kTopAlone);
    MiddleRoot->SetActive(hasRows);
    if (hasRows)
        ShowRewardRows(mode);
    else
        ShowDiamondReward();
    StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlaceOf(mode));
    Anim->Play(hasRows ? "BattleResult_M" : "BattleResult");
    GameEntry::SDK().OnEvent(AnalyticsEvent::ResultScreenOpened);
    SetBtnActive(true);
    // Comes last because it overrides the buttons and the caption chosen above.
    if (GameEntry::Config().IsNoSynthesis) OfferNextStage();
}

void BattleResultForm::ChooseLayout() {
    // Any value other than "1" selects layout B.
    const bool isA = GameEntry::SDK().GetABValue(Constant::ABTestKey::UI_Button_Test) == "1";
    ButtonListUse = isA ? ButtonList : ButtonList_B;
    CaptionsUse = isA ? Captions : Captions_B;
    // ShowOnlyButtons reaches only the layout in use, so the other layout's buttons have to be
    // hidden here.
    for (Button* unused : isA ? ButtonList_B : ButtonList) unused->SetActive(false);
    const std::vector<int>& heights = isA ? ABTestHeight_A : ABTestHeight_B;
    // Each layout needs a height for every row; a shorter list makes at() throw.
    for (size_t row = 0; row < GetBtnList.size(); ++row)
        GetBtnList[row]->PreferredHeight = static_cast<float>(heights.at(row));
}

void BattleResultForm::ShowDiamondReward() {
    const StagePrize& prize = StagePrize::Current();
    ShowOnlyButtons({kCollectDiamonds, kMultiplyDiamonds});
    SetCaption(kCollectDiamonds, std::to_string(prize.PrizeDiamond));
    SetCaption(kMultiplyDiamonds, std::to_string(prize.Times(Constant::UI::VideoDiamondMultiple).PrizeDiamond));
}

void BattleResultForm::ShowRewardRows(GameMode mode) {
    const StagePrize& prize = StagePrize::Current();
    TimeModeScoreText->SetText(std::to_string(PlayerService::Instance().GetCurScore(mode)));
    TimeGoldText->SetText(GainText(prize.PrizeGold));
    TimeDiamondText->SetText(GainText(prize.PrizeDiamond));
    TimeEggText->SetText(GainText(prize.PrizeEgg));
    // Switching off the parent removes whatever stands beside the number too, not just the text.
    TimeEggText->GetNode()->Parent()->SetActive(mode == GameMode::Time);
    // An empty prize leaves nothing to multiply, so the advertisement button is left out and the
    // caption offers the way home.
    if (prize == StagePrize{}) {
        ShowOnlyButtons({kCollect});
        SetCaption(kCollect, "返回主页");
    } else {
        ShowOnlyButtons({kCollect, kMultiply});
        SetCaption(kCollect, "领 取");
    }
}

// Without the board there is nothing to spend a reward on, and no home to return to.
void BattleResultForm::OfferNextStage() {
    // Swaps the row that has an advertisement button for the one without, then leaves a single
    // button in it.
    GetBtnList.at(0)->SetActive(false);
    GetBtnList.at(1)->SetActive(true);
    ShowOnlyButtons({kCollect});
    SetCaption(kCollect, "下一关");
}

// Hides the whole layout before showing the given roles, so a later call fully replaces an earlier
// choice. OfferNextStage depends on that.
void BattleResultForm::ShowOnlyButtons(std::initializer_list<Role> roles) {
    for (Button* button : ButtonListUse) button->SetActive(false);
    for (Role role : roles) ButtonListUse.at(role)->SetActive(true);
}

void BattleResultForm::SetCaption(Role role, std::string caption) {
    CaptionsUse.at(role)->SetText(std::move(caption));
}

// Each button handler locks the buttons first, so a reward cannot be collected twice by a second
// press. Opening the screen unlocks them, as does the second callback given to ShowAD.
void BattleResultForm::SetBtnActive(bool active) {
    for (Button* button : ButtonListUse) button->Interactable = active;
}

void BattleResultForm::OnBtnClick() {
    BallEntity::PlaySound(BallSoundSlot::Goaldiamond);
    GameEntry::SDK().OnEvent(AnalyticsEvent::ResultPlain);
    SetBtnActive(false);
    // With a board to return to, Collect also closes the screen. The lines below serve only the
    // mode without one, where nothing is collected.
    if (!GameEntry::Config().IsNoSynthesis) return Collect();
    GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::NextStage});
    UIExtension::CloseUIForm(this);
    SoundExtension::PlayUISound(UISoundId::Click);
}

void BattleResultForm::OnADBtnClick() {
    SetBtnActive(false);
    SoundExtension::StopSound(FinishStageTrigger::soundserialId());
    // The buttons stay locked while the advertisement is up. The first callback pays the rest; the
    // second only unlocks them, so the player can still collect plainly or try again.
    GameEntry::SDK().ShowAD(
        this, AdPlaceOf(RoadHelper::Mode()), [this] { CollectMultiplied(); }, [this] { SetBtnActive(true); });
}

// The prize was paid once as the stage ended; the advertisement pays the rest.
void BattleResultForm::CollectMultiplied() {
    // The screen may have closed before the advertisement reports back; then nothing more is paid.
    if (!IsOpen()) return;
    // Read before Collect, which can leave the stage at once, while the analytics event after it
    // still needs the mode.
    const GameMode mode = RoadHelper::Mode();
    StagePrize& prize = StagePrize::Current();
    // With a factor of 3 and 100 diamonds paid at the end of the stage, this pays 200 more, 300 in
    // all. It has to come before the record is multiplied, or the factor would count twice.
    Pay(prize.Times(StageRewards::AdFactor(mode) - 1));
    prize = prize.Times(StageRewards::AdFactor(mode));
    Collect();
    GameEntry::SDK().OnEvent(MultipliedEventOf(mode));
}

// The counters show the prize at once; the screen stays only until the diamonds have flown. What flies is what is
// held still: a download that replaced the record has taken the rest back.
void BattleResultForm::Collect() {
    // Endless play reads this record as what was found, so a prize left in it could be counted
    // again in a later result.
    StagePrize::Current() = {};
    const auto diamonds = Saturate<int>(static_cast<double>(PlayerService::Instance().ShowHeldGain().diamonds));
    // The action may run long after this call, when the last diamond lands. The form is therefore
    // held through a Ref and tested, in case it has gone by then.
    const auto leave = [form = Ref<BattleResultForm>(this)] {
        if (form) form->BackHomeByBackMergeStage();
    };
    // The event flies a fixed number of diamonds, so the amount only decides whether there is a
    // flight. With none, no landing would ever run the action, so it is called directly.
    if (diamonds > 0)
        GameEntry::Event().Fire(this, FlyDiamondBattleEventArgs(diamonds, Vec3(0), leave));
    else
        leave();
}

// Runs once at the end of the stage and again for the advertisement's share. Gold and diamonds are
// added to the held gain, which Collect later shows; each egg draws its own ball, according to the
// player's ball level.
void BattleResultForm::Pay(const StagePrize& prize) {
    PlayerService& player = PlayerService::Instance();
    player.AddHeldGain(prize.PrizeGold, prize.PrizeDiamond);
    for (int egg = 0; egg < prize.PrizeEgg; ++egg)
        SynthesisHelper::Instance().AddMoreBall(StageRewards::HatchEgg(player.UserData().BallLevel),
                                                BallStatus::BS_FREE, 1);
}

void BattleResultForm::BackHomeByBackMergeStage() {
    UIExtension::CloseUIForm(this);
    GameHelper::Instance().BackToHomeFromBattle();
    SoundExtension::PlayUISound(UISoundId::Click);
    // The plain path reaches this point with the finish sound possibly still playing; the
    // advertisement path has already stopped it.
    SoundExtension::StopSound(FinishStageTrigger::soundserialId());
}

}  // namespace Tarvok

/*
 * Runs the choice after a death: a ring drains, and until it is empty the player can revive with a
 * prop or an ad. Both ways of reviving meet in Resurgence, which records the revive, wakes the
 * play screen, the ball and the power forms, and closes the form. Giving up, by a press or by the
 * ring running out, goes through OnBgBtnClick or OnBackMergeBtnClick. The mode from RoadHelper and
 * the number of props decide what is offered, and IsWatchingAd holds the ring still once an ad is
 * asked for.
 */
#include "game/tower/screens/BlackMaskForm.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/ChangeDataEventArgs.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleSceneForm.h"

namespace Tarvok {
namespace {

bool HasReviveProp() {
    return PlayerService::Instance().GetResurgenceCount() > 0;
}

// The report that the button was shown and the request for the ad both ask here, so the two count
// under the same place.
AdPlace RevivePlace() {
    return RoadHelper::IsEndless() ? AdPlace::EndlessRevive : AdPlace::Revive;
}

void ForgetPress() {
    if (BallEntity* ball = BallEntity::Instance()) ball->AfterLookAD();
}

// The endless event carries the difference of the two counts as text, so 120 and 45 send "75".
// Without a road there is nothing to subtract, and the plain event goes out even in endless play.
void ReportRevive() {
    const RoadHelper* road = RoadHelper::Instance();
    if (RoadHelper::IsEndless() && road)
        GameEntry::SDK().OnEvent(AnalyticsEvent::EndlessRevived,
                                 std::to_string(road->CurrentCount() - road->BreakTotalRoad()));
    else
        GameEntry::SDK().OnEvent(AnalyticsEvent::Revived);
}

}  // namespace

TARVOK_COMPONENT(BlackMaskForm)

void BlackMaskForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, Slider, VideoIcon, PropIcon, ContinueButton, EndButtonText);
    TARVOK_HANDLER(binder, OnReviveBtnClick);
    TARVOK_HANDLER(binder, OnBgBtnClick);
    TARVOK_HANDLER(binder, OnBackMergeBtnClick);
    TARVOK_HANDLER(binder, SetScore);
}

void BlackMaskForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    m_animator = GetComponent<Animator>();
}

void BlackMaskForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const bool hasBoard = !GameEntry::Config().IsNoSynthesis;
    // An ad is offered only to a player without a prop, so the two icons never show together.
    // Without the board neither does.
    const bool offersAd = hasBoard && !HasReviveProp();
    IsWatchingAd = false;
    Slider->SetFillAmount(1);
    // Hiding the ring does not stop the clock: OnUpdate drains it in a game without the board as
    // well.
    Slider->SetActive(hasBoard);
    VideoIcon->SetActive(offersAd);
    PropIcon->SetActive(hasBoard && HasReviveProp());
    ContinueButton->SetActive(!RoadHelper::IsEndless());
    EndButtonText->SetText(RoadHelper::IsEndless() ? "显示结果" : "回到主页");

    GameEntry::SDK().OnEvent(AnalyticsEvent::ReviveOffered);
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstReviveScreen);
    GameEntry::SDK().OnEvent(AnalyticsEvent::ReviveScreenOpened);
    if (offersAd) StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, RevivePlace());
    if (!hasBoard) m_animator->Play("BattleMask2");
}

void BlackMaskForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IsWatchingAd) return;
    // From 1, at 0.2 a second, the ring is empty after five seconds.
    Slider->SetFillAmount(Slider->FillAmount() - m_Speed * elapseSeconds);
    if (Slider->FillAmount() > 0) return;
    // Either handler closes the form on the path taken here, so the offer runs out only once.
    if (RoadHelper::IsEndless())
        OnBackMergeBtnClick();
    else
        OnBgBtnClick();
}

void BlackMaskForm::OnReviveBtnClick() {
    // Asked anew at the press, so a prop gained since the form opened is spent before an ad is
    // shown.
    if (HasReviveProp())
        ReviveByProp();
    else
        ReviveByAd();
    SoundExtension::PlayUISound(UISoundId::Click);
}

void BlackMaskForm::ReviveByProp() {
    PlayerService::Instance().SetResurgenceCount(-1);
    Resurgence(false);
    // Fired after the count has changed, so that a listener that reads it does not get the old
    // one.
    GameEntry::Event().Fire(this, ChangeDataEventArgs{ChangeDataEventType::ResurgenceCount});
}

void BlackMaskForm::ReviveByAd() {
    // Set before the request, so that the ring cannot run out and end the run while the ad is up.
    IsWatchingAd = true;
    const auto onWatched = [this] {
        if (!IsOpen()) return;  // the player gave up before the answer came
        IsWatchingAd = false;
        Resurgence(true);
        ForgetPress();
    };
    GameEntry::SDK().ShowAD(this, RevivePlace(), onWatched, ForgetPress);
}

void BlackMaskForm::Resurgence(bool ByAd) {
    const GameMode mode = RoadHelper::Mode();
    StatisticsManager::TeaRevive(mode, PlayerService::Instance().GetGameLevel(mode), ByAd);
    if (BattleSceneForm* screen = StageForms::PlayScreen()) screen->GameResurgence();
    DataNodeHelper::Instance().ResetDataNodeBreakRoadCount();
    GameHelper::Instance().ReviveBall();
    // Both forms close themselves on opening if PlayState is not Start. One that is already there
    // is kept and not opened twice.
    for (UIFormId form : {UIFormId::TimerForm, UIFormId::InvincibleForm})
        if (!UIExtension::HasUIForm(form)) UIExtension::OpenUIForm(form);
    if (BallEntity* ball = BallEntity::Instance()) {
        ball->OnRevive();
        ball->SetBallActive(true);
    }
    ReportRevive();
    Close(true);
}

// The order matters to listeners: FailStage goes out before anything is reset, RestartStage once
// the road and the ball are back at their start. The play screen returns to its ready state last,
// with the power already at zero.
void BlackMaskForm::OnBgBtnClick() {
    GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::FailStage});
    GameHelper::Instance().PlayStage();
    if (RoadHelper* road = RoadHelper::Instance()) road->RepeatLayout();
    if (BallEntity* ball = BallEntity::Instance()) {
        ball->ResetBall();
        ball->SetBallActive(true);
    }
    GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::RestartStage});
    GameHelper::Instance().SetPower(0);
    if (BattleSceneForm* screen = StageForms::PlayScreen()) screen->ReadyGameStart();
    Close(true);
}

void BlackMaskForm::OnBackMergeBtnClick() {
    GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::FailStage});
    // Endless play ends in its result screen, and this form closes itself. In the other modes
    // leaving is left to GameHelper, with no Close here.
    if (RoadHelper::IsEndless()) {
        StageForms::ShowBattleResult();
        Close(true);
    } else {
        GameHelper::Instance().BackToHomeFromBattle();
    }
    SoundExtension::PlayUISound(UISoundId::Click);
}

// Sets no score, in spite of its name: it only resets a count in the data nodes, and is reached
// through the handler bound in Bind.
void BlackMaskForm::SetScore() {
    DataNodeHelper::Instance().ResetDataNodeOnceBreakRoadCount();
}

}  // namespace Tarvok

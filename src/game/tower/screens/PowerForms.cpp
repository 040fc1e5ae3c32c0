/*
 * Runs the power gauge and the effects that go with it. In each update TimerForm shows the power
 * held by GameHelper and acts on it: a full gauge starts invincibility, which opens the rushing
 * effects and a tip. In normal play the form then drains the power; during invincibility it writes
 * the time left back as power until the time is spent. SetCountDownImageFillAmount and
 * SetCountDownImage call each other, so the order in which they change the state matters.
 */
#include "game/tower/screens/PowerForms.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Timer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/common/UIHelper.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/GameHelper.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"

namespace Tarvok {
namespace {

using namespace Constant::Player;

constexpr Color kRed{1, 0, 0, 1};
// A gauge that rises to the first and falls back to the second was a near thing.
constexpr float kNearlyFull = 0.9f;
constexpr float kFallenBack = 0.85f;

constexpr int kSweetheartBall = 1000;
constexpr float kTipSeconds = 0.917f;
constexpr int kTipEffectOrder = 100;

bool IsInvincible() {
    return GameHelper::Instance().BallBattleState() == BallBattleState::Invincible;
}

// It may end while a form is loading, and then nothing else would close that form.
bool HasStageEnded() {
    return GameHelper::Instance().PlayState() != PlayState::Start;
}

void SetBallAflame(bool aflame) {
    if (BallEntity* ball = BallEntity::Instance()) ball->PlayInvincibleEffect(aflame);
}

}  // namespace

TARVOK_COMPONENT(TimerForm)
TARVOK_COMPONENT(InvincibleForm)
TARVOK_COMPONENT(TipForm)

void TimerForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, CountDownImage, ExclamationMark);
}

void TimerForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    if (HasStageEnded()) return CloseTimerForm();
    m_InvincibleTimer = 0;
    CountDownImage->SetFillAmount(0);
    // The form can open while the ball is already invincible, as after a revive, so the colour
    // follows the state.
    CountDownImage->SetColor(IsInvincible() ? kRed : kWhite);
    ExclamationMark->SetActive(false);
}

void TimerForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    GameHelper& game = GameHelper::Instance();
    // Comes before the test below, as a full gauge starts invincibility within this call. The time
    // then begins to run in the same frame.
    SetCountDownImageFillAmount(game.PowerFillAmount());
    if (IsInvincible())
        SpendInvincibility(elapseSeconds);
    else
        game.AddPower(-FillAmountReducePerSecond * elapseSeconds);
}

void TimerForm::SpendInvincibility(float elapseSeconds) {
    m_InvincibleTimer += elapseSeconds;
    if (m_InvincibleTimer < InvincibleTimeClamp) {
        // The power is the share of the time that is left: with a clamp of 5 seconds, 2 spent
        // seconds leave 0.6.
        GameHelper::Instance().SetPower(1 - m_InvincibleTimer / InvincibleTimeClamp);
        // The threshold is a share of the gauge, not seconds. The image still shows the amount
        // read before the line above changed it.
        if (CountDownImage->FillAmount() < InvincibleExclamationTime) ExclamationMark->SetActive(true);
        return;
    }
    SetCountDownImage(BallBattleState::Normal);
    m_InvincibleTimer = 0;
}

void TimerForm::SetCountDownImageFillAmount(float amount) {
    CountDownImage->SetFillAmount(amount);
    const float fill = CountDownImage->FillAmount();
    // Tested before IsInvincible, so power that reaches 1 during invincibility starts its time
    // over.
    if (fill >= 1) return SetCountDownImage(BallBattleState::Invincible);
    if (IsInvincible()) return;

    UIHelper& ui = UIHelper::Instance();
    // While the ball is in Move, a high gauge is only noted. The tip and the closing wait until it
    // leaves that state.
    if (GameHelper::Instance().BallMoveState() == BallMoveState::Move) {
        if (fill >= kNearlyFull) ui.NoteGaugeNearlyFull();
        return;
    }
    // A gauge noted at 0.92 that has fallen to 0.84 brings the tip. At 0.88 the first test fails,
    // and the note is not taken yet.
    if (fill <= kFallenBack && ui.TakeGaugeNearlyFull()) PlayTipTween(TipZhiChaYiDian);
    if (fill <= 0) CloseTimerForm();
}

void TimerForm::SetCountDownImage(BallBattleState state) {
    if (state == BallBattleState::Invincible) return OnInvincible();
    // Must come first: while the ball is invincible, the next call would return before its checks.
    // After it, the empty gauge closes the form right there unless the ball is in Move.
    GameHelper::Instance().EndInvincibility();
    SetCountDownImageFillAmount(0);
    CountDownImage->SetColor(kWhite);
    ExclamationMark->SetActive(false);
    SetBallAflame(false);
    StageForms::CloseInvincibleOverlay();
}

void TimerForm::OnInvincible() {
    GameHelper::Instance().StartInvincibility();
    CountDownImage->SetColor(kRed);
    m_InvincibleTimer = 0;
    DataNodeHelper::Instance().ResetDataNodeBreakRoadCount();
    SetBallAflame(true);
    // The gauge did fill, so its fall afterwards must not count as a near miss.
    UIHelper::Instance().ForgetGaugeNearlyFull();
    PlayTipTween(TipSuoXiangPiMi);
    PlayInvincibleEffect();
    GameEntry::SDK().OnEvent(AnalyticsEvent::InvincibleStarted);
}

// An open TipForm is told directly. Otherwise the number travels as user data, and TipForm plays
// it in OnInit.
void TimerForm::PlayTipTween(int index) {
    if (auto* tips = UIExtension::GetUIForm<TipForm>(UIFormId::TipForm))
        tips->PlayTween(index);
    else
        UIExtension::OpenUIForm(UIFormId::TipForm, index);
}

void TimerForm::PlayInvincibleEffect() {
    if (!UIExtension::HasUIForm(UIFormId::InvincibleForm)) UIExtension::OpenUIForm(UIFormId::InvincibleForm);
}

void TimerForm::CloseTimerForm() {
    // Closing the gauge ends the streak, so the next one counts from zero.
    DataNodeHelper::Instance().ResetDataNodeBreakRoadCount();
    Close(true);
}

void InvincibleForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, Effects, SweetheartEffects);
}

void InvincibleForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    if (HasStageEnded()) return Close(true);

    const bool isSweetheart = PlayerService::Instance().GetCurrentBallId() == kSweetheartBall;
    const auto effects = (isSweetheart ? SweetheartEffects : Effects)->GetComponentsInChildren<ParticleSystem>();
    // Gathered anew at each opening, since the player may have changed to or from the sweetheart
    // ball.
    InvincibleParticle.assign(effects.begin(), effects.end());
    // Relies on the order of the children: the second effect is the one stretched to the canvas.
    // With fewer than two, at() throws.
    InvincibleParticle.at(m_NeedAutoSizeParticleIndex)->GetNode()->SetLocalScale({CanvasScaler::CanvasSize(), 1});
    PlayParticleWithOutFg();
    SetInvincibleMask(true);
}

void InvincibleForm::PlayParticleWithOutFg() {
    for (ParticleSystem* effect : InvincibleParticle) {
        effect->SetSortingOrder(InvincibleParticleSortingOrder);
        effect->SetActive(true);
        effect->Play();
    }
}

// The counterpart of OnOpen: takes the mask away, then stops and hides the effects.
void InvincibleForm::StopParticle() {
    SetInvincibleMask(false);
    for (ParticleSystem* effect : InvincibleParticle) {
        effect->Stop();
        effect->SetActive(false);
    }
}

void InvincibleForm::SetInvincibleMask(bool active) {
    if (SceneObjectEntity* root = SceneObjectEntity::Instance()) root->SetInvincibleMask(active);
}

void TipForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, Anim, ParticleSystem);
}

void TipForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    // Must come before PlayTween, which shows the animation again.
    Anim->SetActive(false);
    if (const int* index = UserDataAs<int>(userData)) PlayTween(*index);
}

void TipForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Follows the depth of the form, so that the particles stay above it when the form moves
    // within its group.
    ParticleSystem->SetSortingOrder(Depth() + kTipEffectOrder);
}

void TipForm::PlayTween(int index) {
    // Tests and claims in one step: the first call finds false and goes on, later ones find true
    // and leave until HideWhenTweenOver clears it.
    if (std::exchange(m_IsPlaying, true)) return;
    Anim->SetActive(true);
    Timer::After(this, kTipSeconds, [this] { HideWhenTweenOver(); });
    Anim->Play(fmt::format("tishi_{}", index));
}

void TipForm::HideWhenTweenOver() {
    m_IsPlaying = false;
    Anim->SetActive(false);
}

}  // namespace Tarvok

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "game/common/EffectController.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/SoundIds.h"
#include "game/framework_layer/UIExtension.h"
#include "game/shell/Constant.h"
#include "game/tower/GameHelper.h"
#include "game/tower/StageForms.h"
#include "game/tower/Vibration.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleSceneForm.h"

namespace Tarvok {
namespace {

constexpr float m_MoveSpeed = Constant::Player::BallMoveSpeed;
constexpr float kBounceHeight = 1.1f;
constexpr double kBounceRate = 6;  // radians a second; a bounce is half a turn
constexpr float kSquash = 0.15f;
constexpr float kLandingShare = 0.2f;  // of the bounce's height, under which it has landed
constexpr double kSecondsBetweenLandings = 0.2;
constexpr Vec3 kFallingShape{0.8f, 1.2f, 1};
// The ball is seen to squash only this low in its bounce, most at the floor, so that it reads as a ball in the air.
constexpr float kSquashShare = 0.25f;

constexpr float kTapSeconds = 0.1f;
constexpr double kPauseAfterHit = 0.02;
constexpr double kHeadStartAfterBreak = 0.01;

bool IsHeldByGuide() {
    return RoadHelper::Instance() && RoadHelper::Instance()->EndlessGuideState() > 0;
}

}  // namespace

void BallEntity::Update() {
    if (m_dead || IsHeldByGuide()) return;
    if (Clock::Time() - _obstacleTime > RoadHelper::ProtectTime()) _initBall = false;
    JumpTween();
    if (GameHelper::Instance().PlayState() == PlayState::Start) ReadPointer();
}

// The press comes as an event from the play screen's press area, but a release counts anywhere.
void BallEntity::ReadPointer() {
    if (Input::PointerPressed()) {
        if (DataNodeHelper::Instance().GetValue(Constant::UI::IsGuide, false))
            UIExtension::CloseUIForm(UIExtension::GetUIForm(UIFormId::GuideForm));
    } else if (Input::PointerReleased()) {
        GameHelper::Instance().ReleaseBall();
        MoveUp(false);
    }
}

void BallEntity::JumpTween() {
    if (GameHelper::Instance().PlayState() == PlayState::Exit) return;
    if (_missed && _clicked) return WaitForRelease();
    _missed = false;
    const double time = Clock::Time() - _idleTime;
    if (time < 0 || _clicked) return;

    const auto share = static_cast<float>(std::abs(std::sin(kBounceRate * time)));
    const float squash = kSquash * static_cast<float>(std::sin(2 * kBounceRate * time));
    const float low = std::max(0.0f, 1 - share / kSquashShare);
    const float seen = kSquash * low * low;
    SetHeight(LastDiePos + kBounceHeight * share);
    SetShape({1 + squash, 1 - squash, 1 + squash}, {1 + seen, 1 - seen, 1 + seen});
    if (BattleSceneForm* screen = StageForms::PlayScreen()) screen->JumpSlider(share);
    if (share < kLandingShare && Clock::Time() - _lastIdle > kSecondsBetweenLandings) Land();
}

void BallEntity::WaitForRelease() {
    // The gauge may fill just as the ball meets a black piece, and then that piece breaks after all.
    if (GameHelper::Instance().BallBattleState() == BallBattleState::Invincible) return RenewContacts();
    if (Clock::Time() - _initTime <= RoadHelper::ProtectTime() + Clock::kTolerance) return;
    GameHelper::Instance().FailStage();
    OnDie();
}

void BallEntity::Land() {
    SetHeight(LastDiePos);
    _lastIdle = Clock::Time();
    Vibrate(Vibration::Short);
    PlaySound(BallSoundSlot::Jump);
    if (m_SphereTransActive && !_initBall) AddDecal();
}

void BallEntity::MoveUp(bool isMove) {
    if (m_dead) return;
    _clicked = isMove;
    const bool wasInGrace = std::exchange(_missed, false);
    if (isMove) {
        if (!_moveing) StartFalling();
        return;
    }
    if (wasInGrace) ShowCloseCall();
    _initBall = true;
    if (_moveing) return FinishTap();
    SetVelocityZero();
    AddDecal();
}

void BallEntity::StartFalling() {
    _moveing = true;
    SetShape(kFallingShape, Vec3(1));
    ResetVelocity();
    // Pressed again before it has lifted off a black piece, it would otherwise sink through it.
    RenewContacts();
}

// A press that ends before the ball has met a floor still carries it into the top one.
void BallEntity::FinishTap() {
    _moveing = false;
    SetShape(Vec3(1), Vec3(1));
    SetVelocityZero();
    _minPosition = LastDiePos - Constant::Player::SpaceBetweenRoadGroup;
    _idleTime = Clock::Time() + kTapSeconds;
    const RoadHelper* road = RoadHelper::Instance();
    if (!road || m_MFXEffectController->HasEffects()) return;
    const Vec3 rest{0, _minPosition, road->GetLevelScale(road->BreakTotalRoad() + 1) * -TowerRules::kBallDistance};
    m_MFXEffectController->AddEffect(std::make_unique<RigidMoveComponentControll>(rest, kTapSeconds));
}

void BallEntity::BallHitObstacle() {
    _moveing = false;
    _missed = true;
    _obstacleTime = _initTime = Clock::Time();
    _idleTime = Clock::Time() + kPauseAfterHit;
    SetVelocityZero();
}

void BallEntity::ResetHitState() {
    _moveing = _missed = false;
    _obstacleTime = _initTime = Clock::Time();
    _idleTime = Clock::Time() - kHeadStartAfterBreak;
    ResetVelocity();
}

void BallEntity::SetVelocityZero() {
    m_Rigidbody->velocity = Vec3(0);
}

void BallEntity::ResetVelocity() {
    if (_clicked) m_Rigidbody->velocity = -kUp * m_MoveSpeed;
}

// What it is touching is reported again in the next step.
void BallEntity::RenewContacts() {
    m_Collider->SetEnabled(false);
    m_Collider->SetEnabled(true);
}

void BallEntity::SetHeight(float height) {
    const Vec3 position = GetNode()->Position();
    GetNode()->SetPosition({position.x, height, position.z});
}

void BallEntity::SetShape(Vec3 body, Vec3 look) {
    GetNode()->SetLocalScale(body);
    m_SphereTrans->SetLocalScale(m_OriginalScale * look / body);
}

}  // namespace Tarvok

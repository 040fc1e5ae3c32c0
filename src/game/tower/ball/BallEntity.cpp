/*
 * Carries the ball from its first show to its death and revival, and sets the flags that the
 * bounce, the fall and the tap run on. OnInit measures the template once; OnShow sizes the ball
 * from those measures, subscribes to battle events and calls ResetBall, and OnHide gives back what
 * OnShow took. FixedUpdate draws the camera towards the height from BeadBallPosition. The depth is
 * kept with the run, not in the ball, so it can be set and read while no ball is shown.
 */
#include "game/tower/ball/BallEntity.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/EventComponent.h"
#include "framework/entity/EntityComponent.h"
#include "game/common/EffectController.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundIds.h"
#include "game/framework_layer/UIExtension.h"
#include "game/player/PlayerDataHelper.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/StageForms.h"
#include "game/tower/Vibration.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleSceneForm.h"

namespace Tarvok {
namespace {

constexpr float kStartHeight = Constant::Player::SpaceBetweenRoadGroup;

constexpr float kCameraHeight = 2.2f;  // above the ball
constexpr float kCameraZ = -8.7f;
constexpr float kCameraPitch = 25;
constexpr float kCameraCatchUp = 0.1f;  // of the way left, in each step
constexpr int kFloorsLeftWhenCameraStops = 7;

struct BallDepth {
    float z = -TowerRules::kBallDistance;
};

ParticleSystem* ShockWave() {
    return RoadHelper::Instance() ? RoadHelper::Instance()->ShockWave() : nullptr;
}

void ResetCamera() {
    if (!GameEntry::MainCamera()) return;
    Node* camera = GameEntry::MainCamera()->GetNode();
    Tween::KillAll(camera);
    camera->SetPosition({camera->Position().x, kStartHeight + kCameraHeight, kCameraZ});
    camera->SetLocalEulerAngles({kCameraPitch, 0, 0});
}

}  // namespace

BallEntity* BallEntity::Instance() {
    return GameEntry::Entity().GetEntity<BallEntity>(Constant::EntitySerialId::Ball);
}

float BallEntity::zOffset() {
    return Run::Get<BallDepth>().z;
}

void BallEntity::RefreshZOffset() {
    const RoadHelper* road = RoadHelper::Instance();
    // Without a road the base floor scale stands in. At a scale of 1.5 the ball plays one and a
    // half ball distances in front of the axis.
    const float scale = road ? road->GetLevelScale(road->BreakTotalRoad()) : GameHelper::Instance().BaseFloorScale();
    Run::Get<BallDepth>().z = scale * -TowerRules::kBallDistance;
    if (const BallEntity* ball = Instance())
        ball->GetNode()->SetPosition({Vec2(ball->GetNode()->Position()), zOffset()});
}

void BallEntity::OnInit(const UserData& userData) {
    Entity::OnInit(userData);
    m_SphereTrans = GetNode()->Child(0);
    m_templateSphereScale = m_SphereTrans->LocalScale();
    m_Rigidbody = GetComponent<Rigidbody>();
    m_Collider = GetComponent<BoxCollider>();
    m_MFXEffectController = GetNode()->GetOrAddComponent<EffectController>();
    FindEffects();
}

void BallEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    GetNode()->SetName(Constant::Player::BattleBallName);
    // A splash stays where it was played.
    FeiJianEffect.front()->GetNode()->SetParent(GetNode()->Parent());
    const float size = PlayerDataHelper::GetBallGScale();
    // Worked out from the template, because the same object may be shown again: at size 1.2 a
    // template of 1 gives 1.2 each time, not 1.44 the second time.
    m_OriginalScale = m_templateSphereScale * size;
    Trail->widthMultiplier = OriginTrailWidth * size;
    SetBallActive(true);
    GameEntry::Event().Subscribe<BattleEventArgs>(this, &BallEntity::BattleEvent);
    ResetBall();
    // The wave is RoadHelper's and only borrowed: it rides under the ball until OnHide hands it
    // back.
    if (ParticleSystem* wave = ShockWave()) {
        wave->GetNode()->SetParent(GetNode());
        wave->GetNode()->SetLocalPosition(Vec3(0));
        wave->GetNode()->SetLocalEulerAngles({-90, 0, 0});
        wave->GetNode()->SetLocalScale(Vec3(1));
    }
}

void BallEntity::OnHide(const UserData& userData) {
    Entity::OnHide(userData);
    if (FeiJianEffect.front()) FeiJianEffect.front()->GetNode()->SetParent(m_SphereTrans);
    GameEntry::Event().Unsubscribe<BattleEventArgs>(this, &BallEntity::BattleEvent);
    if (ParticleSystem* wave = ShockWave()) wave->GetNode()->SetParent(RoadHelper::Instance()->GetNode());
}

// Both stored heights go back up, since BeadBallPosition takes the lowest and an old one would
// hold the camera down. Effects are cleared before the move, or a tap under way could carry the
// ball off again; the trail is cleared after it, or it would draw a streak to the top. With
// _idleTime at now, the bounce starts at the floor, where its sine is 0.
void BallEntity::ResetBall() {
    LastDiePos = _minPosition = kStartHeight;
    RefreshZOffset();
    m_MFXEffectController->ClearEffects();
    GetNode()->SetPosition({0, LastDiePos, zOffset()});
    Trail->Clear();
    SetVelocityZero();
    ResetCamera();
    GameHelper::Instance().EndInvincibility();
    PlayDieEffect(false);
    PlayInvincibleEffect(false);
    _obstacleTime = _initTime = -1;
    _lastIdle = 0;
    _idleTime = Clock::Time();
    m_dead = _initBall = _clicked = _moveing = _missed = false;
    m_Collider->SetEnabled(true);
    ReviveTimes = 0;
}

float BallEntity::BeadBallPosition() const {
    // The live height counts in a held fall that has not broken a floor yet. In a bounce the
    // stored heights win: a base of 10 still gives 10 with the ball at 11.
    return std::min({LastDiePos, _minPosition, GetNode()->Position().y});
}

void BallEntity::FixedUpdate() {
    const RoadHelper* road = RoadHelper::Instance();
    if (!road || !GameEntry::MainCamera()) return;
    // With 20 floors the camera follows until 13 are broken and stands still from the 14th on.
    if (road->CurrentCount() - road->BreakTotalRoad() < kFloorsLeftWhenCameraStops) return;
    Node* camera = GameEntry::MainCamera()->GetNode();
    const Vec3 next = Lerp(camera->Position(), {0, BeadBallPosition() + kCameraHeight, kCameraZ}, kCameraCatchUp);
    camera->SetPosition({0, next.y, next.z});
}

void BallEntity::BattleEvent(const BattleEventArgs& e) {
    if (e.EventType == BattleEventType::PressDown) MoveUp(true);
}

void BallEntity::OnDie() {
    BallDieEffect();
    PlaySound(BallSoundSlot::GameOver);
    // Only Time mode limits revivals. With a limit of 1, the first death still gets GameFail,
    // OnRevive raises the count to 1, and the next death goes straight to the result.
    if (RoadHelper::Mode() != GameMode::Time || ReviveTimes < GameEntry::Config().EndlessReviveTimes) {
        if (BattleSceneForm* screen = StageForms::PlayScreen()) screen->GameFail();
        UIExtension::OpenUIForm(UIFormId::BlackMaskForm);
    } else {
        GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::FailStage});
        StageForms::ShowBattleResult();
    }
    // MoveUp starts a fall only while this is false, so a flag left over would swallow the next
    // press.
    _moveing = false;
}

void BallEntity::BallDieEffect() {
    StageForms::Close(UIFormId::TimerForm);
    Vibrate(Vibration::Long);
    PlayDieEffect(true);
    m_dead = true;
    _clicked = false;
    m_MFXEffectController->ClearEffects();
    SetVelocityZero();
    SetShape(Vec3(1), Vec3(1));
    // A dead ball must not touch a piece, which could break a floor or fail the stage once more.
    m_Collider->SetEnabled(false);
    SetBallActive(false);
}

void BallEntity::OnRevive() {
    m_dead = false;
    m_Collider->SetEnabled(true);
    ++ReviveTimes;
}

// Unlike MoveUp(false), this leaves no splat and starts no tap movement.
void BallEntity::AfterLookAD() {
    _missed = _clicked = _moveing = false;
    GameHelper::Instance().ReleaseBall();
}

int EntityExtension::ShowBall(std::shared_ptr<BallData> data, int priority) {
    return ShowEntity<BallEntity>("Ball", std::move(data), priority);
}

}  // namespace Tarvok

/*
 * Ends a stage when the ball touches the platform. A contact leads to Finish(), which asks
 * CanFinish(), stops the ball's effect and motion, starts the fireworks, passes the stage, fires
 * PassStage and, outside endless play, moves the camera. In GameMode::Time the fireworks and a row
 * of explosions are placed among the floors instead. The id of the looping sound is held outside
 * the component, and enabling, disabling or hiding the fireworks stops the sound through it.
 */
#include "game/tower/FinishStageTrigger.h"

#include "engine/core/Timer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/NodeTweens.h"
#include "framework/EventComponent.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

// The end of an endless stage: a chain of explosions runs down what is left of the tower.
constexpr int kFloorsToFirstExplosion = 5;
// With 40 floors broken, the first three explosions sit at floors 45, 55 and 65 and start after 0,
// 0.15 and 0.3 seconds.
constexpr int kFloorsBetweenExplosions = 10;
constexpr float kSecondsBetweenExplosions = 0.15f;

constexpr float kViewStartHeight = 4;
constexpr float kViewDrop = 2;
constexpr float kViewDistance = 4;
constexpr float kViewPitch = 16;
constexpr float kViewSeconds = 0.5f;

struct FireworksSound {
    std::optional<int> serialId;
};

void MoveToFloor(Node& node, int floor) {
    const Vec3 position = node.Position();
    node.SetPosition({position.x, TowerRules::FloorHeight(floor), position.z});
}

void MoveCameraToFinishView() {
    if (!GameEntry::MainCamera()) return;
    Node* camera = GameEntry::MainCamera()->GetNode();
    // With the ball at height 10 the camera jumps to 14 and glides down to 12; without a ball it
    // drops 2 from where it is.
    if (const BallEntity* ball = BallEntity::Instance())
        camera->SetPosition({0, ball->BeadBallPosition() + kViewStartHeight, camera->Position().z});
    const Vec3 target{0, camera->Position().y - kViewDrop, BallEntity::zOffset() - kViewDistance};
    TweenPosition(camera, target, kViewSeconds).SetEase(Ease::InSine);
    TweenLocalRotation(camera, {kViewPitch, 0, 0}, kViewSeconds).SetEase(Ease::InSine);
}

}  // namespace

TARVOK_COMPONENT(FinishStageTrigger)

std::optional<int>& FinishStageTrigger::soundserialId() {
    return Run::Get<FireworksSound>().serialId;
}

void FinishStageTrigger::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("fireworks", m_fireworks);
    TARVOK_BIND(binder, Explosion);
}

void FinishStageTrigger::Awake() {
    if (!m_fireworks) m_fireworks = GetNode()->GetComponentInChildren<ParticleSystem>();
    SetParticleSystemActive(false);
}

void FinishStageTrigger::OnEnable() {
    // The id can outlive this component, so a loop begun earlier may still be playing.
    SoundExtension::StopSound(soundserialId());
}

void FinishStageTrigger::OnDisable() {
    SoundExtension::StopSound(soundserialId());
}

void FinishStageTrigger::SetParticleSystemActive(bool active) {
    m_fireworks->SetActive(active);
    if (!active) SoundExtension::StopSound(soundserialId());
}

void FinishStageTrigger::OnContactBegin(Collider& other) {
    if (other.GetNode()->Name() == Constant::Player::BattleBallName) Finish();
}

bool FinishStageTrigger::CanFinish() const {
    const RoadHelper& road = *RoadHelper::Instance();
    if (RoadHelper::Mode() != GameMode::Time && road.BreakTotalRoad() != road.CurrentCount()) return false;
    const BallEntity* ball = BallEntity::Instance();
    // A missing ball does not block the pass, and a stage already in Success is not passed again
    // by another contact.
    return GameHelper::Instance().PlayState() != PlayState::Success && !(ball && ball->Dead());
}

void FinishStageTrigger::Finish() {
    if (!CanFinish()) return;
    StageForms::Close(UIFormId::TimerForm);
    GameHelper::Instance().SetPower(0);
    if (BallEntity* ball = BallEntity::Instance()) {
        ball->PlayInvincibleEffect(false);
        ball->SetVelocityZero();
    }
    PlayFireworks();
    StageForms::CloseInvincibleOverlay();
    GameHelper::Instance().PassStage();
    GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::PassStage});
    if (RoadHelper::Mode() != GameMode::Time) MoveCameraToFinishView();
}

void FinishStageTrigger::PlayFireworks() {
    // Undoes the height that an endless finish may have given this node, before it is placed anew.
    m_fireworks->GetNode()->SetLocalPosition(Vec3(0));
    if (RoadHelper::Mode() == GameMode::Time) PlaceEndlessFireworks();
    SetParticleSystemActive(true);
    m_fireworks->Play();
    // A second loop would overwrite the id, and the first could no longer be stopped by it.
    if (!soundserialId()) soundserialId() = SoundExtension::PlaySpecialSound("fireworks", 1, 1, true);
}

void FinishStageTrigger::PlaceEndlessFireworks() {
    int floor = RoadHelper::Instance()->BreakTotalRoad() + kFloorsToFirstExplosion;
    MoveToFloor(*m_fireworks->GetNode(), floor);
    float delay = 0;
    for (const Ref<ParticleSystem>& explosion : Explosion) {
        MoveToFloor(*explosion->GetNode(), floor);
        // The Ref is copied, as the call can come after the loop's reference has gone out of
        // scope.
        Timer::After(this, delay, [explosion] {
            explosion->Play();
            SoundExtension::PlayUISound(UISoundId::FireworkBurst);
        });
        floor += kFloorsBetweenExplosions;
        delay += kSecondsBetweenExplosions;
    }
}

}  // namespace Tarvok

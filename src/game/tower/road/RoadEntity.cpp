/*
 * Runs one piece of a floor, from a recycled record through the ball's contact to its flight as
 * debris. OnShow takes the record, and Refresh undoes what a former flight has left on the object.
 * A contact counts only on the topmost floor left and ends in one of three ways: Smash breaks the
 * floor through RoadHelper, BallHitObs starts the ball's grace time, and Die ends the attempt.
 * BreakRoadProcess throws the piece off and hides it after its flight, and OnHide returns the
 * record.
 */
#include "game/tower/road/RoadEntity.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/NodeTweens.h"
#include "game/common/GMDebug.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/shell/Constant.h"
#include "game/tower/GameHelper.h"
#include "game/tower/Vibration.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/road/RoadShadowEntity.h"

namespace Tarvok {
namespace {

constexpr int kPlainScore = 1;
constexpr int kBlackScore = 2;

constexpr Vec3 kDebrisVelocity{10, 13, 10};
constexpr float kYawThatFliesLeft = 180 / 1.7f;
constexpr int kDebrisSpin = 60;
constexpr float kFlightSeconds = 1;
// Debris shrinks, or a streak would bury the score under it.
constexpr float kDebrisScale = 0.35f;
constexpr float kShrinkSeconds = 0.3f;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseRiseSeconds = 0.1f;
constexpr float kPulseFallSeconds = 0.15f;

void Die() {
    Vibrate(Vibration::Long);
    GameHelper::Instance().FailStage();
    if (BallEntity* ball = BallEntity::Instance()) ball->OnDie();
}

// A streak of floors fills the power gauge.
void CountTowardsGauge() {
    DataNodeHelper& counts = DataNodeHelper::Instance();
    counts.AddDataNodeBreakRoadCount();
    // With a threshold of 10, nine floors change nothing and the tenth is the first to add power.
    // Prize mode counts but fills nothing.
    if (counts.GetDataNodeBreakRoadCount() < Constant::Player::NumberOfBreakRoadToStartTimer) return;
    if (RoadHelper::Mode() == GameMode::Prize) return;
    if (!UIExtension::HasUIForm(UIFormId::TimerForm)) UIExtension::OpenUIForm(UIFormId::TimerForm);
    GameHelper::Instance().AddPower(Constant::Player::FillAmountAddPerBreakRoad);
}

}  // namespace

std::shared_ptr<RoadEntityData> RoadEntityData::Spawn(int meshId, Node* parent, const RoadCacheData& piece,
                                                      bool isLastFloor, int currentLevel) {
    // The record may have served another piece, so its fields are all set again below.
    std::shared_ptr<RoadEntityData> data = RecycleData::Spawn(kTypeId);
    data->MeshId = meshId;
    data->Parent = parent;
    data->Position = piece.Pos;
    data->IsObs = piece.IsObs == 1;
    data->EntityAngle = piece.EntityAngle;
    data->WallCol = piece.WallCol;
    data->IsLastFloor = isLastFloor;
    data->CurrentLevel = currentLevel;
    return data;
}

void RoadEntity::OnInit(const UserData& userData) {
    Entity::OnInit(userData);
    m_Rigidbody = GetComponent<Rigidbody>();
    m_MeshCollider = GetNode()->Child(0)->GetComponent<MeshCollider>();
    m_renderer = GetNode()->Child(0)->GetComponent<MeshRenderer>();
    SetInstanceLocked(true);
}

void RoadEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    m_CachedData = DataAs<RoadEntityData>();
    if (!m_CachedData) return GMDebug::LogError("RoadEntityData 为空");
    // Compared before MeshId is overwritten: a piece that returns with the same mesh keeps its
    // renderer and collider as they are.
    if (MeshId != m_CachedData->MeshId) RefreshMesh(RoadHelper::Instance()->GetMesh(m_CachedData->MeshId));
    MeshId = m_CachedData->MeshId;
    CurrentLevel = m_CachedData->CurrentLevel;
    Refresh();
}

void RoadEntity::OnHide(const UserData& userData) {
    Entity::OnHide(userData);
    // Hidden in mid-throb, it might otherwise refuse to throb on its next floor.
    m_IsScale = false;
    RoadEntityData::Despawn(Id());
}

void RoadEntity::RefreshMesh(std::shared_ptr<Mesh> mesh) {
    m_renderer->mesh = mesh;
    m_MeshCollider->SetMesh(std::move(mesh));
    m_renderer->GetNode()->SetLocalEulerAngles({0, RoadHelper::Instance()->BrickAngleOffset(), 0});
}

// It may have flown off another floor before.
void RoadEntity::ResetState() {
    m_Rigidbody->velocity = m_Rigidbody->angularVelocity = Vec3(0);
    m_Rigidbody->SetFrozen(true);
}

void RoadEntity::Refresh() {
    const RoadHelper& road = *RoadHelper::Instance();
    ResetState();
    // Attached first, because the local position and angles below are meant relative to this
    // parent.
    GameEntry::Entity().AttachEntity(Id(), Constant::EntitySerialId::NewSceneObject, m_CachedData->Parent);
    const float scale = road.GetLevelScale(CurrentLevel) / GameHelper::Instance().BaseFloorScale();
    // The width goes on the mesh's node, as the throb and the debris scale the entity's own node
    // and would overwrite it. A floor of 1.5 on a base of 1.2 gives 1.25.
    m_renderer->GetNode()->SetLocalScale({scale, 1, scale});
    GetNode()->SetLocalScale(Vec3(1));
    GetNode()->SetLocalPosition(m_CachedData->Position);
    GetNode()->SetLocalEulerAngles({0, m_CachedData->EntityAngle, 0});
    m_MeshCollider->SetEnabled(true);
    // Set before SetColor, which chooses between wall and floor colour by it.
    m_IsObstacle = m_CachedData->IsObs;
    SetColor(road.GetColor(CurrentLevel));
    if (!m_CachedData->IsLastFloor) SetRoadShadow();
}

void RoadEntity::SetColor(Color baseColor) {
    m_renderer->color = Color(Vec3(m_IsObstacle ? m_CachedData->WallCol : baseColor), 1);
}

// A floor's last piece sees to the shadow. One that is still loading will place itself.
void RoadEntity::SetRoadShadow() {
    RoadHelper& road = *RoadHelper::Instance();
    if (road.RoadEntityIDList().at(CurrentLevel)->back() == Id()) road.ShowShadow(CurrentLevel);
}

void RoadEntity::OnContactBegin(Collider& other) {
    if (other.GetNode()->Name() != Constant::Player::BattleBallName) return;
    // With three floors broken, only the pieces of floor 3 answer.
    if (CurrentLevel != RoadHelper::Instance()->BreakTotalRoad()) return;
    if (!m_IsObstacle) return Smash(kPlainScore);
    if (GameHelper::Instance().BallBattleState() == BallBattleState::Invincible) return Smash(kBlackScore);
    // A long enough streak buys the grace time; below that count a black piece kills at once.
    if (DataNodeHelper::Instance().GetDataNodeOnceBreakRoadCount() >= Constant::Player::EnterDieDelayRoadCount)
        return BallHitObs();
    Die();
}

void RoadEntity::Smash(int score) {
    Vibrate(Vibration::Short);
    RoadHelper::Instance()->AddScore(score);
    // The height is read while the piece still stands in its floor, before BreakFloor can send it
    // flying.
    SetBallPos();
    RoadHelper::Instance()->BreakFloor(CurrentLevel);
    DataNodeHelper::Instance().AddDataNodeOnceBreakRoadCount();
    if (GameHelper::Instance().BallBattleState() == BallBattleState::Normal) CountTowardsGauge();
    // Comes last: it sends the ball down again if the player still presses, and otherwise restarts
    // the bounce from the base lowered above.
    if (BallEntity* ball = BallEntity::Instance()) ball->ResetHitState();
}

// From now on the ball bounces from this floor's height.
void RoadEntity::SetBallPos() const {
    if (BallEntity* ball = BallEntity::Instance()) ball->LowerBounceBase(GetNode()->Position().y);
}

void RoadEntity::BallHitObs() {
    Vibrate(Vibration::Short);
    OnScale();
    // From here the ball decides. Letting go in time ends the grace, holding on too long fails the
    // stage, and if the ball turns invincible meanwhile it renews its contact, which then smashes
    // the piece.
    if (BallEntity* ball = BallEntity::Instance()) ball->BallHitObstacle();
}

// The whole floor throbs once, to warn the player.
void RoadEntity::OnScale() {
    // The flag is this piece's own and drops repeated contacts during the 0.25 seconds of the
    // throb. A hit on another piece of the floor starts the throb afresh.
    if (std::exchange(m_IsScale, true)) return;
    const std::vector<int>& ids = *RoadHelper::Instance()->RoadEntityIDList().at(CurrentLevel);
    for (size_t index = 0; index < ids.size(); ++index) {
        const Entity* piece = EntityExtension::GetGameEntity(ids[index]);
        if (!piece) {
            GMDebug::LogError("TweenScaleError:RoadEntity == null,第{}个Road中的第{}RoadEntity", CurrentLevel, index);
            continue;
        }
        Node* node = piece->GetNode();
        Tween::KillAll(node);
        Tween::Sequence(node)
            .Append(TweenScale(node, Vec3(kPulseScale), kPulseRiseSeconds))
            .Append(TweenScale(node, Vec3(1), kPulseFallSeconds));
    }
    Timer::After(this, kPulseRiseSeconds + kPulseFallSeconds, [this] { m_IsScale = false; });
}

void RoadEntity::BreakRoadProcess() {
    RandomStream& chance = Random::Cosmetic();
    // The limit is about 106 degrees of world yaw, so a piece at 90 flies right and one at 120
    // flies left.
    const bool fliesLeft = EulerAngles(GetNode()->Rotation()).y >= kYawThatFliesLeft;
    m_Rigidbody->SetFrozen(false);
    m_Rigidbody->velocity = kDebrisVelocity * Vec3(fliesLeft ? -1 : 1, 1, 1);
    m_Rigidbody->angularVelocity = {chance.Range(0, kDebrisSpin), chance.Range(-kDebrisSpin, kDebrisSpin),
                                    chance.Range(-kDebrisSpin, kDebrisSpin)};
    // Debris must not touch the ball on its way.
    m_MeshCollider->SetEnabled(false);
    // Left attached, it would go on following its parent.
    GameEntry::Entity().DetachEntity(Id());
    // A throb still running would pull the scale back to 1 against the shrinking.
    Tween::KillAll(GetNode());
    TweenScale(GetNode(), Vec3(kDebrisScale), kShrinkSeconds);
    Timer::After(this, kFlightSeconds, [this] { EntityExtension::HideEntity(this); });
}

int EntityExtension::ShowRoad(std::shared_ptr<RoadEntityData> data, int priority) {
    return ShowEntity<RoadEntity>("RoadEntity", std::move(data), priority);
}

}  // namespace Tarvok

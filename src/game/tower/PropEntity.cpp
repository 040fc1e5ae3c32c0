/*
 * Places a collectible on a floor of the tower, tests whether it comes round to the ball, and pays
 * for it. OnShow copies the type, floor and angle from the spawned data, and Place turns them into
 * a position on the road's node. OnReachFloor then starts Watch, which repeats the test frame by
 * frame until the prop is taken or too many floors have broken. A pickup runs through OnGet, while
 * the end of a stage goes straight to Burst and so pays nothing. OnHide clears the flags, so that
 * the entity can be shown again.
 */
#include "game/tower/PropEntity.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/NodeTweens.h"
#include "framework/EventComponent.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/player/FestivalEventData.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/StageForms.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleSceneForm.h"

namespace Tarvok {
namespace {

constexpr int kFloorsWithinReach = 5;
constexpr int kFloorsOutOfSight = 15;
constexpr float kBurstSeconds = 1.5f;
constexpr float kGapToFloor = 0.5f;  // part of the contact curve, but it does not grow with the floor
constexpr float kGuideHoleRadius = 150;

// In the order of PropType, as the models and bursts are in the template.
constexpr UISoundId kSounds[] = {UISoundId::TimeProp, UISoundId::GoldProp, UISoundId::DiamondProp,
                                 UISoundId::GiftProp, UISoundId::GiftProp, UISoundId::ExchangePieceProp};

// One index serves kSounds, SubModel and GetParticle, so a new PropType needs an entry at its own
// position in all three.
size_t IndexOf(PropType type) {
    return static_cast<size_t>(type);
}

}  // namespace

// Sets each field, so that nothing depends on what a reused object held before.
std::shared_ptr<PropEntityData> PropEntityData::Spawn(int typeId, PropType propId, float posAngel, int floorLevel) {
    std::shared_ptr<PropEntityData> data = RecycleData::Spawn(typeId);
    data->PropId = propId;
    data->PosAngel = posAngel;
    data->CurrentLevel = floorLevel;
    return data;
}

TARVOK_COMPONENT(PropEntity)

void PropEntity::Bind(Binder& binder) {
    Entity::Bind(binder);
    TARVOK_BIND(binder, MainModel, SubModel, GetParticle);
}

void PropEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    const std::shared_ptr<PropEntityData> data = DataAs<PropEntityData>();
    // Without data there is no floor or angle to place the prop by, so it does not listen for the
    // end of the stage either.
    if (!data) return;
    GameEntry::Event().Subscribe<BattleEventArgs>(this, &PropEntity::BattleEvent);
    PropId = data->PropId;
    CurrentLevel = data->CurrentLevel;
    for (size_t index = 0; index < SubModel.size(); ++index) SubModel[index]->SetActive(index == IndexOf(PropId));
    GetNode()->SetName(fmt::format("[PropEntity{}]", Id()));
    Place(data->PosAngel);
    // An earlier showing may have left the model turned by its spin and switched off by Burst.
    // TryToGet takes a model that is off for a prop that has burst, so without this a reused prop
    // could never be picked up.
    MainModel->SetLocalRotation(kNoRotation);
    MainModel->SetActive(true);
    // In the endless guide the model stands still. The prop is already placed by now, which
    // PointOutInGuide needs to find it on the screen.
    if (RoadHelper::Instance()->EndlessGuideState() <= 0)
        DoRotate();
    else
        PointOutInGuide();
}

void PropEntity::OnHide(const UserData& userData) {
    Entity::OnHide(userData);
    GameEntry::Event().Unsubscribe<BattleEventArgs>(this, &PropEntity::BattleEvent);
    Watching = false;
    IsGet = false;
    PropEntityData::Despawn(Id());
}

void PropEntity::Place(float posAngel) {
    RoadHelper& road = *RoadHelper::Instance();
    // Attached first, because the scale, rotation and position set below are local to the parent
    // node.
    GameEntry::Entity().AttachEntity(Id(), Constant::EntitySerialId::NewSceneObject, road.GetNode());
    // Kept within one turn: a floor offset of 300 and a prop angle of 90 make 390, which is stored
    // as 30.
    Angle = Repeat(road.LevelToOffset(CurrentLevel) + posAngel, 360);
    const float scale = road.GetLevelScale(CurrentLevel) / GameHelper::Instance().BaseFloorScale();
    // Only the part without the gap is scaled. With a prop distance of 3.5 and a scale of 1.2 this
    // gives 3 * 1.2 + 0.5 = 4.1.
    const float distance = (road.GetPropDistance(posAngel) - kGapToFloor) * scale + kGapToFloor;
    const Quat facing = Euler({0, Angle, 0});
    GetNode()->SetLocalScale(Vec3(1));
    GetNode()->SetLocalRotation(facing);
    GetNode()->SetLocalPosition(kUp * TowerRules::FloorHeight(CurrentLevel) + facing * kForward * distance);
}

void PropEntity::PointOutInGuide() const {
    const RoadHelper& road = *RoadHelper::Instance();
    // Several props may be shown during the guide, but the notice has one hole, so only the first
    // prop of level 1 asks for it, and only in guide state 1.
    if (road.EndlessGuideState() != 1 || road.FirstPropOf(1) != this || !GameEntry::MainCamera()) return;
    const Vec3 place = GameEntry::MainCamera()->WorldToViewportPoint(GetNode()->Position());
    if (BattleSceneForm* screen = StageForms::PlayScreen()) screen->SetNoticeHole(place, kGuideHoleRadius);
}

void PropEntity::DoRotate() {
    // Ends a spin that is still running, so that a second call does not leave two tweens turning
    // the same model.
    Tween::KillAll(MainModel);
    TweenSpin(MainModel, {0, -360, 0}, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void PropEntity::BattleEvent(const BattleEventArgs& e) {
    if (e.EventType == BattleEventType::PassStage || e.EventType == BattleEventType::FailStage) Burst();
}

void PropEntity::OnReachFloor() {
    TryToGet();
    // Watching stays set until the prop is hidden, so a repeated call tests once more but never
    // starts a second routine.
    if (!Watching) StartRoutine(Watch());
}

void PropEntity::TryToGet() {
    const bool hasBurst = !MainModel->IsActiveSelf();
    if (hasBurst || GameHelper::Instance().PlayState() == PlayState::Fail) return;
    // Angle is fixed on the tower, so the tower's present turn decides whether the prop is in
    // front of the ball.
    if (TowerRules::FacesBall(RoadHelper::Instance()->GetNode()->LocalEulerAngles().y, Angle)) OnGet();
}

Routine PropEntity::Watch() {
    Watching = true;
    // A prop on level 12 is still tried when 17 floors have broken, 5 past it, and is given up at
    // 18.
    while (FloorsPassed() <= kFloorsWithinReach && !IsGet) {
        TryToGet();
        co_await NextFrame();
    }
    // Reached whether the puzzle was taken or missed, as the loop ends either way.
    if (PropId == PropType::Puzzle) FestivalEventData::Instance().PassPuzzle();
    // A prop that was taken is hidden by the timer in Burst. A missed one stays on the tower until
    // 15 floors have passed, which for level 12 is at 27.
    if (IsGet) co_return;
    co_await Until([this] { return FloorsPassed() >= kFloorsOutOfSight; });
    EntityExtension::HideEntity(this);
}

int PropEntity::FloorsPassed() const {
    return RoadHelper::Instance()->BreakTotalRoad() - CurrentLevel;
}

void PropEntity::OnGet() {
    // Ends the loop in Watch and tells it afterwards that the prop was taken, not missed.
    IsGet = true;
    GrantReward();
    SoundExtension::PlayUISound(kSounds[IndexOf(PropId)]);
    RoadHelper::Instance()->GetProp(PropId);
    Burst();
}

void PropEntity::GrantReward() const {
    switch (PropId) {
        case PropType::Time:
            if (BattleSceneForm* screen = StageForms::PlayScreen())
                screen->GetTimeProp(static_cast<float>(GameEntry::Config().EndlessTimeAdd));
            break;
        case PropType::SkinPiece: SkinRetroData::Instance().PickUpPiece(); break;
        case PropType::Puzzle: FestivalEventData::Instance().PickUpPuzzle(); break;
        case PropType::ExchangePiece: FestivalEventData::Instance().PickUpExchangePiece(); break;
        case PropType::Gold:
        case PropType::Diamond: break;  // the result screen pays for these
    }
}

void PropEntity::Burst() {
    // Only the model goes off. The entity itself stays shown for kBurstSeconds, so that the
    // particles have time to play.
    MainModel->SetActive(false);
    GetParticle[IndexOf(PropId)]->Play();
    GameEntry::Entity().DetachEntity(Id());
    Timer::After(this, kBurstSeconds, [this] { EntityExtension::HideEntity(this); });
}

int EntityExtension::ShowProp(std::shared_ptr<PropEntityData> data, int priority) {
    return ShowEntity<PropEntity>("RoadEntity", std::move(data), priority);
}

}  // namespace Tarvok

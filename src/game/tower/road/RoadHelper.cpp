/*
 * Builds a tower stage and keeps it moving. Awake registers the instance and loads the brick
 * shapes, then Start calls CreateRoads, which resets the stage's state, takes a new layout or
 * keeps the last one, and after that places the finish and sets the turn rate, since both depend
 * on the layout. From there FixedUpdate turns the tower, calls DynamicRoad and lets the pitch sink
 * back. Mode, protect time and the instance sit in Stage, which static callers reach through Run.
 * The turn getters at the end also serve the layout, which bakes their results into its pieces.
 */
#include "game/tower/road/RoadHelper.h"

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/tower/FinishStageTrigger.h"
#include "game/tower/GameHelper.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/ball/Decals.h"
#include "game/tower/road/BrickShapes.h"
#include "game/tower/road/RoadEntity.h"

namespace Tarvok {
namespace {

constexpr int kEndlessGuideSteps = 2;
constexpr float kFinishLift = 0.1f;   // above the last floor
constexpr float kVisibleRim = 0.23f;  // how far in one sees between two floors...
constexpr int kWholeFloors = 4;       // ...but for the top ones, which the camera sees from lower down
constexpr float kQuietBreak = 0.3f;
constexpr float kPitchFallPerStep = 0.022f;

// In endless play the two backdrops leapfrog down the tower as the camera passes these heights.
constexpr Vec3 kFirstBackdrop{0, -100, -400};
constexpr Vec3 kThirdBackdrop{0, -2210, -400};
constexpr float kHeightForSecondBackdrop = -200;
constexpr float kHeightForThirdBackdrop = -1233;

struct Stage {
    Ref<RoadHelper> road;
    GameMode mode = GameMode::Survival;
    float protectTime = RoadHelper::DefaultProtectTime;
};

// Corners at or inside the ball's distance are skipped, so the inner edge of a piece cannot win
// the minimum. Were the ball at 2, corners at 1, 2.6 and 3 would give 2.6. A mesh with no corner
// farther out gives the largest float.
float LeastOuterRadius(const Mesh& piece) {
    float least = std::numeric_limits<float>::max();
    for (const Vec3& corner : piece.positions)
        if (const float radius = std::hypot(corner.x, corner.z); radius > TowerRules::kBallDistance)
            least = std::min(least, radius);
    return least;
}

void ClearDecal() {
    for (const Ref<DecalController>& decal : DecalController::DecalControllerList()) decal->GetNode()->Destroy();
}

}  // namespace

TARVOK_COMPONENT(RoadHelper)

RoadHelper* RoadHelper::Instance() {
    return Run::Get<Stage>().road;
}

GameMode RoadHelper::Mode() {
    return Run::Get<Stage>().mode;
}

// Mode answers with the new value at once, even while the old tower stands; the layout follows at
// the next CreateRoads.
void RoadHelper::SetMode(GameMode mode) {
    Run::Get<Stage>().mode = mode;
}

float RoadHelper::ProtectTime() {
    return Run::Get<Stage>().protectTime;
}

void RoadHelper::SetProtectTime(float seconds) {
    Run::Get<Stage>().protectTime = seconds;
}

void RoadHelper::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, FinishStage, dizuo1, BeiJingTextureArray, BeiJing, BeiJing2);
    binder.Field("ShockWave", m_shockWave);
    binder.Field("floorMaterials", m_floorMaterials);
}

void RoadHelper::Awake() {
    Run::Get<Stage>().road = this;
    // Kept because endless play puts BeiJing2's material on BeiJing, and SetBackground must put
    // this one back for the other modes.
    baseMaterial = BeiJing->material;
    LoadBricks();
}

// Both dictionaries get the same ids. RandomBrick takes a missing curve as the sign that a brick
// cannot be built, and the getters look ids up with at, which throws on an unknown one, so this
// has to run before the first CreateRoads.
void RoadHelper::LoadBricks() {
    for (auto& [brickId, shape] : BrickShapes::Load()) {
        RoadMeshDic[brickId] = Mesh::Named(shape.mesh);
        RoadCurveDic[brickId] = shape.ContactCurve();
    }
}

void RoadHelper::Start() {
    CreateRoads();
}

void RoadHelper::CreateRoads() {
    // Comes before the layout, which reads two of its results: IsChangeSpeed enters the turn of
    // each floor, and m_endlessGuideState picks the length of the opening sector.
    StartStageState();
    ClearDecal();
    HideAllRoadEntity();
    // An endless tower uses its layout up, so it cannot be shown again.
    if (!m_resetCurrentLevel || Mode() == GameMode::Time) NewLayout();
    // A prize stage is left out because NewLayout has just filled the prop queue with its prizes,
    // and this call starts by clearing that queue.
    if (Mode() != GameMode::Prize) InitEventPropData();

    m_CreatedCount = 0;
    m_NeedCreatCount = VisibleCount;
    for (int floor = 0; floor < VisibleCount; ++floor) DynamicRoad();
    PlaceFinishStage();
    HollowCoveredFloors();
    // Has to follow the layout: in hard play the rate comes from SpeedCurve, which a new layout
    // clears and fills again.
    RotateAngleSpeed = LevelToSpeed(0);
    BallEntity::RefreshZOffset();
}

void RoadHelper::StartStageState() {
    const DRBall* ball = GameEntry::DataTable().GetDataRow<DRBall>(PlayerService::Instance().GetCurrentBallId());
    m_ballSkillId = ball ? ball->SkillId : BallSkillId::kNone;
    m_ballSkillValue = ball ? ball->SkillValue : 0;
    BonusScore = 0;
    SkinRetroData::Instance().ForgetStagePieces();
    // Any mode but endless gets 0, since a positive value holds FixedUpdate back altogether.
    m_endlessGuideState =
        Mode() == GameMode::Time ? Preferences().GetInt(Constant::DataKey::EndlessGuide, kEndlessGuideSteps) : 0;
    IsChangeSpeed = Mode() == GameMode::Hard;
    GetNode()->SetLocalRotation(kNoRotation);
    GameHelper::Instance().SetPower(0);
    DataNodeHelper::Instance().ResetDataNodeBreakRoadCount();
    m_breakTotalRoad = 0;
    _mAudioPitch = 1;
    _volume = kQuietBreak;
}

void RoadHelper::PlaceFinishStage() {
    FinishTrigger()->SetParticleSystemActive(false);
    FinishStage->SetLocalPosition({0, TowerRules::FloorHeight(m_currentCount - 1) + kFinishLift, 0});
}

// Of a floor under another only the rim can be seen, so only that is drawn.
void RoadHelper::HollowCoveredFloors() {
    // The limit lies half a floor spacing above the first floor to be hollowed. With nothing
    // broken that is floor 4, so floors 0 to 3 stay whole; with 10 broken it is floor 14. It
    // depends on m_breakTotalRoad, so it goes stale when a floor breaks unless this runs again.
    const float underTop =
        TowerRules::FloorHeight(m_breakTotalRoad + kWholeFloors) + Constant::Player::SpaceBetweenRoadGroup / 2;
    const float radius = LeastOuterRadius(*GetMesh(m_brickID)) - kVisibleRim;
    for (const std::shared_ptr<Material>& material : m_floorMaterials) {
        material->SetFloat("_HollowBelow", underTop);
        material->SetFloat("_Hollow", radius);
    }
}

FinishStageTrigger* RoadHelper::FinishTrigger() const {
    return FinishStage->GetComponentInChildren<FinishStageTrigger>();
}

void RoadHelper::FixedUpdate() {
    // Ends the whole step, so during the tutorial DynamicRoad does not run and the pitch does not
    // fall either.
    if (m_endlessGuideState > 0) return;
    // Over a dead ball the tower stands still, with the piece that killed it under the burst.
    if (GameHelper::Instance().PlayState() != PlayState::Fail) {
        const Vec3 turn = kUp * RotateAngleSpeed * Clock::kFixedStep;
        GetNode()->Rotate(turn);
        dizuo1->Rotate(turn);
    }
    DynamicRoad();
    // The clamp ends on exactly 1, which is what makes the equality test below dependable. From
    // 1.1 the pitch reaches 1.012 after four steps, and the fifth would pass 1 and is held there.
    _mAudioPitch = std::max(_mAudioPitch - kPitchFallPerStep, 1.0f);
    if (_mAudioPitch == 1) _volume = kQuietBreak;
    if (Mode() == GameMode::Time) FollowCameraWithBackground();
}

void RoadHelper::SetBackground(int level) {
    BeiJing->GetNode()->SetLocalPosition(kFirstBackdrop);
    if (Mode() == GameMode::Time) {
        BeiJing->material = BeiJing2->material;
        return;
    }
    if (GameEntry::Config().IsFootagePack) BeiJing->SetActive(false);
    BeiJing->material = baseMaterial;
    // The textures repeat by level: with three of them, level 7 takes index 1. The level must not
    // be negative, and PlayerLevel sees to that.
    baseMaterial->texture = BeiJingTextureArray.at(level % BeiJingTextureArray.size());
}

void RoadHelper::FollowCameraWithBackground() {
    if (!GameEntry::MainCamera()) return;
    const float height = GameEntry::MainCamera()->GetNode()->Position().y;
    // Both tests stay true for as long as the camera is below their heights, so a fast fall past a
    // limit between two steps is not missed, and repeating the calls changes nothing.
    if (height < kHeightForSecondBackdrop) BeiJing2->SetActive(true);
    if (height < kHeightForThirdBackdrop) BeiJing->GetNode()->SetLocalPosition(kThirdBackdrop);
}

Color RoadHelper::GetColor(int floorLevel) const {
    return Lerp(colorSkinSetting.colObj1, colorSkinSetting.colObj2,
                TowerRules::ColorProgress(Mode(), floorLevel, m_currentCount));
}

// An id outside the list keeps the current skin, but the pieces are painted again all the same.
// PiecesOf gives just the pieces already shown.
void RoadHelper::ChangeColor(int id) {
    const std::vector<ColorSkinSetting>& skins = ColorSkinManager::Instance()._mList();
    if (id >= 0 && id < std::ssize(skins)) colorSkinSetting = skins[id];
    for (const auto& [floor, ids] : m_roadEntityIDList)
        for (RoadEntity* piece : PiecesOf(floor)) piece->SetColor(GetColor(floor));
}

// In a stage of changing size the random offset decides where in the wave the top floor starts;
// otherwise all floors share one scale.
float RoadHelper::GetLevelScale(int level) const {
    return ChangeSizeLevel ? TowerRules::WaveScale(level + BaseFloorScaleOffset, SizeLoopLevel)
                           : GameHelper::Instance().BaseFloorScale();
}

float RoadHelper::GetPropDistance(float angle) const {
    return RoadCurveDic.at(m_brickID).Evaluate(TowerRules::CurveTime(angle, m_roadNeedRoadEntityCount));
}

// Once the broken floors equal m_currentCount there is no floor left to look up, so the curve is
// not asked and the plain rate applies.
float RoadHelper::LevelToSpeed(int level) {
    return IsChangeSpeed && level != m_currentCount ? SpeedCurve.Speed(level) : Constant::Player::RotateAnglePerSecond;
}

float RoadHelper::LevelToAcceleratedOffset(int level) {
    return IsChangeSpeed ? SpeedCurve.ExtraTurn(level) : 0;
}

// The plain part grows by the same angle each floor, so without hard play floor 3 stands at minus
// three times the constant. CreateModule stores the result, so a later change to SpeedCurve does
// not turn floors already laid out.
float RoadHelper::LevelToOffset(int level) {
    return -Constant::Player::OriginalAngleOffsetOfRoad * level + LevelToAcceleratedOffset(level);
}

float RoadHelper::OffsetWithLastFloor(int level) {
    return -Constant::Player::OriginalAngleOffsetOfRoad + (IsChangeSpeed ? SpeedCurve.ExtraStep(level) : 0);
}

}  // namespace Tarvok

#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/player/GameMode.h"
#include "game/tower/ColorSkinManager.h"
#include "game/tower/road/FloorSpeedCurve.h"
#include "game/tower/road/TowerRules.h"

namespace Tarvok {

class FinishStageTrigger;
class MeshRenderer;
class ParticleSystem;
class PropEntity;
class RoadEntity;
class Texture;
struct DRBrick;
struct DRLevel;
struct Material;
struct Mesh;

using RoadMeshDictionary = std::map<int, std::shared_ptr<Mesh>>;
using RoadCurveDictionary = std::map<int, Curve>;

// The tower, on its turning root. It lays out a whole stage in advance and shows its highest unbroken floors.
class RoadHelper final : public Component {
public:
    static constexpr int VisibleCount = 30;
    static constexpr float DefaultProtectTime = 0.15f;

    // Null until the scene root has been shown.
    static RoadHelper* Instance();
    // Of the running stage, or of the next one to be built.
    static GameMode Mode();
    static void SetMode(GameMode mode);
    static bool IsEndless() { return Mode() == GameMode::Time; }
    // The seconds a player has to let go after meeting a black piece.
    static float ProtectTime();

    // Floors of this stage.
    int CurrentCount() const { return m_currentCount; }
    // Floors broken, which is also the index of the top one.
    int BreakTotalRoad() const { return m_breakTotalRoad; }
    // The stage's brick: its pieces to a floor, its entity type and the turn of its model.
    int RoadNeedRoadEntityCount() const { return m_roadNeedRoadEntityCount; }
    int BrickID() const { return m_brickID; }
    float BrickAngleOffset() const { return m_brickAngleOffset; }
    // The skill of the ball that plays the stage, as its row gives it (BallSkillId).
    int BallSkillId() const { return m_ballSkillId; }
    int BallSkillValue() const { return m_ballSkillValue; }
    // Entity ids by floor, of the floors shown and not broken. The lists are ListPool's.
    const std::map<int, std::vector<int>*>& RoadEntityIDList() const { return m_roadEntityIDList; }
    const std::map<int, int>& RoadShadowEntityIDList() const { return m_roadShadowEntityIDList; }
    const std::map<int, std::vector<int>*>& PropEntityIDList() const { return m_propEntityIDList; }
    // The burst of an endless prize, which the ball carries while it falls.
    ParticleSystem* ShockWave() const { return m_shockWave.Get(); }

    // Steps of the endless tutorial still to come; the tower stands still until then.
    int EndlessGuideState() const { return m_endlessGuideState; }
    // Time props owed to the next floors.
    int NeedPropCount() const { return m_needPropCount; }

    // Builds a stage of Mode.
    void CreateRoads();
    // Whether the next build shows the last layout again: a restart does, the next stage and going home do not.
    void RepeatLayout() { m_resetCurrentLevel = true; }
    void ForgetLayout() { m_resetCurrentLevel = false; }
    // The next endless build draws its brick level afresh.
    void RenewEndlessLevel() { m_refleshEndlessLevel = true; }
    // One more time prop for the coming floors.
    void OweTimeProp() { ++m_needPropCount; }
    void TakeEndlessGuideStep() { --m_endlessGuideState; }
    void RecordPlayTime(std::string text) { m_playerTimeString = std::move(text); }
    // The floors and props; shadows stay for the next build.
    void HideAllRoadEntity();
    // Shows the shadow under a floor whose pieces have all shown, or fits the one that is there to them.
    void ShowShadow(int floorLevel);
    void BreakFloor(int floorLevel);
    void AddScore(int64_t score);
    FinishStageTrigger* FinishTrigger() const;

    // Those of a floor's pieces that are shown by now.
    std::vector<RoadEntity*> PiecesOf(int floorLevel) const;
    // Null when the floor has none, or it is not shown yet.
    PropEntity* FirstPropOf(int floorLevel) const;

    // Counts a prop as picked up in this stage.
    void GetProp(PropType propId) { ++TotalGetProp[propId]; }
    int GetPropCount(PropType propId) const;
    // May queue a piece of the festival on that floor.
    void SetEventPiece(const FloorCache& floorData, int floorLevel);

    Color GetColor(int floorLevel) const;
    // Repaints the stage with the skin at that place in ColorSkinManager's list.
    void ChangeColor(int id);
    float GetLevelScale(int level) const;
    std::shared_ptr<Mesh> GetMesh(int meshId) const { return RoadMeshDic.at(meshId); }
    // How far from the axis a ball touches the floor's edge, at that angle against the floor's turn.
    float GetPropDistance(float angle) const;

    // The turn rate while that many floors are broken.
    float LevelToSpeed(int level);
    // A floor's turn, the part of it that hard play adds, and its turn against the floor above.
    float LevelToOffset(int level);
    float LevelToAcceleratedOffset(int level);
    float OffsetWithLastFloor(int level);

    void Bind(Binder& binder) override;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // RoadHelper.cpp
    static void SetProtectTime(float seconds);
    void LoadBricks();
    void StartStageState();
    void PlaceFinishStage();
    void HollowCoveredFloors();
    void SetBackground(int level);
    void FollowCameraWithBackground();

    // RoadLayout.cpp
    void NewLayout();
    const DRBrick& RandomBrick();
    void ApplyHardMode();
    void InitOriginalVisibleRoad();
    void CreatSectorPair();
    void CreatSector(int len, int fill, float depth);
    void CreateModule(const TowerRules::ObstacleMask& mask);

    // RoadProps.cpp
    void QueuePrizes();
    void InitEventPropData();
    void QueueEndlessProp(const FloorCache& floorData, int floorLevel);
    void SetSkinRetroPiece(const FloorCache& floorData, int floorLevel);
    void QueueAtClearPlace(PropType type, const FloorCache& floorData, int floorLevel);
    void ShowProps(int floorLevel);

    // RoadWindow.cpp
    void DynamicRoad();
    FloorCache TakeEndlessFloor(int floorLevel);
    void ShowFloor(const FloorCache& floorData, int floorLevel);
    void RemoveShadow(int floorLevel);
    void RewardBreak();
    void GiveEndlessPrize();

    Ref<Node> FinishStage;
    Ref<Node> dizuo1;  // the base, which turns with the tower
    Ref<MeshRenderer> BeiJing;
    Ref<MeshRenderer> BeiJing2;
    std::vector<std::shared_ptr<Texture>> BeiJingTextureArray;
    std::shared_ptr<Material> baseMaterial;
    std::vector<std::shared_ptr<Material>> m_floorMaterials;
    RoadMeshDictionary RoadMeshDic;
    RoadCurveDictionary RoadCurveDic;

    const DRLevel* drLevel = nullptr;
    ColorSkinSetting colorSkinSetting;
    std::deque<FloorCache> RoadCacheDataList;
    int RoadCacheDataCount = 0;
    int EndlessLevel = 0;
    bool ChangeSizeLevel = false;
    int SizeLoopLevel = 40;
    int BaseFloorScaleOffset = 0;
    bool IsChangeSpeed = false;
    FloorSpeedCurve SpeedCurve;
    float RotateAngleSpeed = 0;

    int m_CreatedCount = 0;
    int m_NeedCreatCount = 0;
    std::deque<PropCahceData> m_PropDataList;
    std::map<PropType, int> TotalGetProp;
    int PrizeExplodeEffectScore = 0;
    float BonusScore = 0;
    float _mAudioPitch = 1;
    float _volume = 0;
    bool m_resetCurrentLevel = false;  // builds show the last layout again
    bool m_refleshEndlessLevel = true;
    int m_endlessGuideState = 0;
    int m_needPropCount = 0;
    std::string m_playerTimeString;

    int m_currentCount = 0;
    int m_breakTotalRoad = 0;
    int m_roadNeedRoadEntityCount = 0;
    int m_brickID = 0;
    float m_brickAngleOffset = 0;
    int m_ballSkillId = 0;
    int m_ballSkillValue = 0;
    std::map<int, std::vector<int>*> m_roadEntityIDList;
    std::map<int, int> m_roadShadowEntityIDList;
    std::map<int, std::vector<int>*> m_propEntityIDList;
    Ref<ParticleSystem> m_shockWave;
};

}  // namespace Tarvok

/*
 * Keeps a moving window of tower floors on show and settles what happens when one breaks.
 * DynamicRoad shows at most one floor per call, from a stock of permitted floors that RewardBreak
 * tops up by one for each rewarded break. Ids of pieces and props are kept by floor in pooled
 * lists, which must go back to the pool when their floor leaves the map. BreakFloor removes a
 * floor's pieces and its shadow, adjusts the tower's speed and lets the floor's props react, while
 * HideAllRoadEntity clears pieces and props together.
 */
#include "engine/render/ParticleSystem.h"
#include "framework/EventComponent.h"
#include "game/common/GMDebug.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/player/Amounts.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskManager.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Pools.h"
#include "game/shell/rows/BallRows.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/PropEntity.h"
#include "game/tower/StageForms.h"
#include "game/tower/Vibration.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/road/RoadShadowEntity.h"
#include "game/tower/screens/BattleSceneForm.h"

namespace Tarvok {
namespace {

// Floors that break in a streak sound higher and louder.
constexpr float kPitchRisePerBreak = 0.12f;
constexpr float kVolumeRisePerBreak = 0.05f;

// An entity gives its record back when it is hidden, but one that is still loading never gets that far.
template <class Data>
void HideAndDespawn(int entityId) {
    GameEntry::Entity().HideEntity(entityId);
    Data::Despawn(entityId);
}

template <class Data>
void HideAll(std::map<int, std::vector<int>*>& idsByFloor) {
    // The map is emptied before the loop starts, so code that runs while entities are being hidden
    // finds no floors in it. Each list goes back to the pool only after its ids have been used.
    for (const auto& [floor, ids] : std::exchange(idsByFloor, {})) {
        for (int id : *ids) HideAndDespawn<Data>(id);
        ListPool<int>::Despawn(*ids);
    }
}

}  // namespace

// Shows the next floor, if the window has room for it.
void RoadHelper::DynamicRoad() {
    // Two separate limits: the number of floors the tower has in all, and the number that may
    // still be shown now.
    if (m_CreatedCount >= m_currentCount || m_NeedCreatCount <= 0) return;
    const int floor = m_CreatedCount++;
    --m_NeedCreatCount;
    if (Mode() == GameMode::Time)
        ShowFloor(TakeEndlessFloor(floor), floor);
    else
        ShowFloor(RoadCacheDataList.at(floor), floor);
    ShowProps(floor);
}

// Endless floors are consumed from the front of the cache, while the other modes look theirs up by
// floor number. The cache must not be empty on entry; it is refilled here as soon as it falls
// below VisibleCount. The floor's prop is queued here too, which happens before DynamicRoad calls
// ShowProps for the same floor.
FloorCache RoadHelper::TakeEndlessFloor(int floorLevel) {
    FloorCache floorData = std::move(RoadCacheDataList.front());
    RoadCacheDataList.pop_front();
    if (std::ssize(RoadCacheDataList) < VisibleCount) CreatSectorPair();
    QueueEndlessProp(floorData, floorLevel);
    return floorData;
}

// The map keeps only a pointer to the pooled list, so BreakFloor or HideAll has to return that
// list. The comparison with m_currentCount - 1 marks the pieces of the tower's last floor.
void RoadHelper::ShowFloor(const FloorCache& floorData, int floorLevel) {
    std::vector<int>& ids = ListPool<int>::Spawn();
    m_roadEntityIDList[floorLevel] = &ids;
    for (const RoadCacheData& piece : floorData)
        ids.push_back(EntityExtension::ShowRoad(
            RoadEntityData::Spawn(m_brickID, GetNode(), piece, floorLevel == m_currentCount - 1, floorLevel)));
}

// Pieces without an entity are skipped, so the result can be shorter than the floor's id list, and
// it is empty for an unknown or broken floor. RoadShadowEntity::Refresh relies on this to tell
// whether a floor is complete.
std::vector<RoadEntity*> RoadHelper::PiecesOf(int floorLevel) const {
    std::vector<RoadEntity*> pieces;
    if (const auto ids = m_roadEntityIDList.find(floorLevel); ids != m_roadEntityIDList.end())
        for (int id : *ids->second)
            if (auto* piece = GameEntry::Entity().GetEntity<RoadEntity>(id)) pieces.push_back(piece);
    return pieces;
}

// Pieces that are still flying keep their records, so no new piece can get the id of one of them.
void RoadHelper::HideAllRoadEntity() {
    HideAll<RoadEntityData>(m_roadEntityIDList);
    HideAll<PropEntityData>(m_propEntityIDList);
    TotalGetProp.clear();
}

void RoadHelper::ShowShadow(int floorLevel) {
    // A floor without a shadow gets a new entry with id 0. The reference stays tied to that entry,
    // so the id stored at the end is the one later calls find: they refresh a shadow that exists,
    // wait for one that is loading, and otherwise show a new one.
    int& shadowId = m_roadShadowEntityIDList[floorLevel];
    if (auto* shadow = GameEntry::Entity().GetEntity<RoadShadowEntity>(shadowId)) return shadow->Refresh(floorLevel);
    if (GameEntry::Entity().IsLoadingEntity(shadowId)) return;
    shadowId = EntityExtension::ShowRoadShadow(std::make_shared<RoadShadowEntityData>(
        EntityExtension::GenerateSerialId(), RoadShadowEntityData::kTypeId, floorLevel));
}

void RoadHelper::RemoveShadow(int floorLevel) {
    // Taking the entry out of the map makes a second call for the same floor do nothing.
    if (const auto shadow = m_roadShadowEntityIDList.extract(floorLevel))
        GameEntry::Entity().HideEntity(shadow.mapped());
}

void RoadHelper::BreakFloor(int floorLevel) {
    // The floor leaves the map before its pieces break, so a repeated call returns at once and
    // PiecesOf no longer reports it. The id list itself stays valid until it is despawned below.
    const auto floor = m_roadEntityIDList.extract(floorLevel);
    if (!floor) return;
    std::vector<int>& ids = *floor.mapped();
    for (size_t index = 0; index < ids.size(); ++index) {
        const int id = ids[index];
        if (auto* piece = GameEntry::Entity().GetEntity<RoadEntity>(id)) {
            piece->BreakRoadProcess();
        } else {
            GMDebug::LogError("BreakRoadError:RoadEntity == null,第{}个Road中的第{}RoadEntity", floorLevel, index);
            HideAndDespawn<RoadEntityData>(id);
        }
    }
    ListPool<int>::Despawn(ids);
    // The count is raised first, so the speed already includes this floor.
    RotateAngleSpeed = LevelToSpeed(++m_breakTotalRoad);
    HollowCoveredFloors();
    BallEntity::RefreshZOffset();
    // Once the stage is won, floors still break but bring no sound, no task progress and no
    // further floor.
    if (GameHelper::Instance().PlayState() != PlayState::Success) RewardBreak();
    RemoveShadow(floorLevel);
    if (const auto props = m_propEntityIDList.find(floorLevel); props != m_propEntityIDList.end())
        for (int id : *props->second)
            if (auto* prop = GameEntry::Entity().GetEntity<PropEntity>(id)) prop->OnReachFloor();
}

// The sound plays before pitch and volume rise, so a streak's first break uses the starting values
// and its fourth is 0.36 higher in pitch and 0.15 louder.
void RoadHelper::RewardBreak() {
    BallEntity::PlaySound(BallSoundSlot::BallBrick, _mAudioPitch, _volume);
    _mAudioPitch += kPitchRisePerBreak;
    _volume += kVolumeRisePerBreak;
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstFloorBroken);
    TaskManager::Count(this, TaskEventArgs{1, TaskType::BreakBrick});
    // Gives DynamicRoad leave to show one more floor in place of the broken one.
    ++m_NeedCreatCount;
    if (Mode() == GameMode::Time && PlayerService::Instance().GetCurScore(Mode()) >= PrizeExplodeEffectScore)
        GiveEndlessPrize();
}

void RoadHelper::GiveEndlessPrize() {
    // The threshold moves up by one step per prize, so the same score does not win again at the
    // next break. A score that has passed two steps at once gets its second prize with the
    // following break.
    PrizeExplodeEffectScore += GameEntry::Config().EndlessGetPrizeScore;
    m_shockWave->Play();
    Vibrate(Vibration::Long);
    SoundExtension::PlayUISound(UISoundId::EndlessPrize);
    if (BattleSceneForm* screen = StageForms::PlayScreen()) screen->EndlessGetPrize();
}

void RoadHelper::AddScore(int64_t score) {
    if (Mode() == GameMode::Time && m_ballSkillId == BallSkillId::kEndlessScore) {
        // The skill's value is a percentage, and fractions carry over between calls. At 20
        // percent, a gain of 3 adds 0.6; a second gain of 3 makes 1.2, which pays one extra point
        // and leaves 0.2.
        BonusScore += static_cast<float>(score * m_ballSkillValue) / 100;
        if (BonusScore >= 1) {
            ++score;
            BonusScore -= 1;
        }
    }
    PlayerService& player = PlayerService::Instance();
    const int64_t total = SaturatingAdd(player.GetCurScore(Mode()), score);
    // The total is stored before the event fires, so a listener that asks PlayerService already
    // reads the new score.
    player.SetCurScore(total, Mode());
    GameEntry::Event().Fire(this, CurrentScoreUpdateArgs{static_cast<int32_t>(total)});
}

}  // namespace Tarvok

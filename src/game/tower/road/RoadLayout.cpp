/*
 * Draws a stage's layout as a queue of floors, without showing any of them. NewLayout picks the
 * brick and skin, then the hard mode values, then the floor count, and each of these must be set
 * before the sectors are made, because the pieces take their number, colour and turn from them.
 * Sectors are added in pairs until the tower is full or, in endless play, far enough ahead. Each
 * sector draws one obstacle mask and hands it, or an empty one, to CreateModule floor by floor.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TowerRows.h"
#include "game/tower/GameHelper.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

constexpr float kChangeSizeChance = 0.3f;
// The draw counts down from the first, and never reaches the second.
constexpr int MinSizeLoopLevel = 50;
constexpr int MaxSizeLoopLevel = 30;
constexpr float kKeepEndlessLevelChance = 0.8f;
constexpr int kEndlessFloorsAhead = 70;
constexpr int kEmptyFloorsInGuide = 2;

// A sector's black pieces are on every floor, on every second one, or (0) on floors picked by chance.
constexpr int kSectorPatterns = 3;
constexpr int kScatteredPercent = 60;

// Never below zero, since the level serves as an index and as the left side of a remainder.
int PlayerLevel() {
    return std::max(PlayerService::Instance().GetGameLevel(RoadHelper::Mode()), 0);
}

}  // namespace

void RoadHelper::NewLayout() {
    const DRBrick& brick = RandomBrick();
    // The floor is divided by this count.
    m_roadNeedRoadEntityCount = std::clamp(brick.PartNum, TowerRules::kFewestPieces, TowerRules::kMostPieces);
    m_brickID = brick.BrickID;
    m_brickAngleOffset = brick.AngleOffset;
    GameHelper::Instance().SetDecalZOffset(brick.DecalZOffset);

    RoadCacheDataList.clear();
    RoadCacheDataCount = 0;
    m_PropDataList.clear();
    m_needPropCount = 0;
    PrizeExplodeEffectScore = GameEntry::Config().EndlessGetPrizeScore;
    ChangeSizeLevel = Random::Value() < kChangeSizeChance;
    // Cleared in every mode, so that nothing of an earlier hard stage is left in the curve. The
    // protect time outlives a build too, hence the explicit default below.
    SpeedCurve.Clear();
    if (Mode() == GameMode::Hard)
        ApplyHardMode();
    else
        SetProtectTime(DefaultProtectTime);
    SizeLoopLevel = Random::Range(MinSizeLoopLevel, MaxSizeLoopLevel);
    // Drawn after SizeLoopLevel, as the offset has to fall within one wave.
    BaseFloorScaleOffset = Random::Range(0, SizeLoopLevel);
    InitOriginalVisibleRoad();
}

// Start-up has made sure of a brick, and of the level rows below. A brick whose model has no shape cannot be built,
// and the others stand in for it.
const DRBrick& RoadHelper::RandomBrick() {
    std::vector<const DRBrick*> bricks = GameEntry::DataTable().GetDataTable<DRBrick>()->GetAllDataRows();
    const auto hasNoShape = [this](const DRBrick* brick) { return !RoadCurveDic.contains(brick->BrickID); };
    // If no brick has a shape the list stays whole, so count does not drop to zero and the index
    // below still has something to choose from.
    if (!std::ranges::all_of(bricks, hasNoShape)) std::erase_if(bricks, hasNoShape);
    const int count = static_cast<int>(bricks.size());
    int level = PlayerLevel();
    if (Mode() == GameMode::Time) {
        // The exchange lowers the flag as it reads it. A raised flag draws a new level now;
        // otherwise the old level is kept for this build, and about one time in five the flag is
        // raised for the next. The sum is made in double and saturated, so a huge level cannot
        // overflow.
        if (std::exchange(m_refleshEndlessLevel, false))
            EndlessLevel = Saturate<int>(static_cast<double>(level) + Random::Range(0, count));
        else
            m_refleshEndlessLevel = Random::Value() > kKeepEndlessLevelChance;
        level = EndlessLevel;
    }
    colorSkinSetting = ColorSkinManager::Instance().GetSkinRandom(level);
    return *bricks[TowerRules::BrickIndex(level, count)];
}

void RoadHelper::ApplyHardMode() {
    for (const DRHardMode* row : GameEntry::DataTable().GetDataTable<DRHardMode>()->GetAllDataRows()) {
        // Each row overwrites the one before, so the last row not above the player's level wins;
        // this needs rows in rising order. With rows for levels 0, 10 and 20, a player at 15 ends
        // with the values of 10.
        if (row->Level > PlayerLevel()) break;
        SetProtectTime(row->ProtectTime);
        SpeedCurve.MaxAngleSpeed = row->MaxAngleSpeed;
        SpeedCurve.MinAngleSpeed = row->MinAngleSpeed;
        SpeedCurve.MaxAccelerated = static_cast<float>(row->MaxAccelerated);
        SpeedCurve.MinAccelerated = static_cast<float>(row->MinAccelerated);
        SpeedCurve.MaxWarpChance = row->MaxWarpChance;
        SpeedCurve.MinWarpChance = row->MinWarpChance;
    }
    // Needs the limits set above, and must come before the sectors, whose turns are read from the
    // curve.
    SpeedCurve.NextSpeedNode(0);
}

void RoadHelper::InitOriginalVisibleRoad() {
    const int level = PlayerLevel();
    SetBackground(level);
    drLevel = GameEntry::DataTable().GetDataRow<DRLevel>(TowerRules::LevelRowId(level));
    // Set before the first sector, because CreatSector cuts its length to the floors still left.
    m_currentCount = TowerRules::FloorCount(Mode(), level);

    CreatSector(m_endlessGuideState > 0 ? kEmptyFloorsInGuide : drLevel->StartEmpty, 0, 0);
    while (RoadCacheDataCount < (Mode() == GameMode::Time ? kEndlessFloorsAhead : m_currentCount)) CreatSectorPair();
    if (Mode() == GameMode::Prize) QueuePrizes();

    // The last floor has no shadow.
    while (!m_roadShadowEntityIDList.empty() && m_roadShadowEntityIDList.rbegin()->first >= m_currentCount - 1)
        RemoveShadow(m_roadShadowEntityIDList.rbegin()->first);
}

// A thin sector, then a main one.
void RoadHelper::CreatSectorPair() {
    // A function and not a value, so the second sector sees the floors the first one added. At
    // floor 20 of 80 the depth is 0.25; after a thin sector of 4 it is 0.3.
    const auto depth = [this] {
        return Mode() == GameMode::Time ? TowerRules::EndlessDepth(RoadCacheDataCount)
                                        : static_cast<float>(RoadCacheDataCount) / m_currentCount;
    };
    CreatSector(Random::Range(0, drLevel->SectorLenRandom), drLevel->SectorFill, depth());
    // At least a floor, or the tower would never be finished.
    CreatSector(std::max(Random::Range(drLevel->SectorLenMin, drLevel->SectorLenMax), 1), drLevel->FillMain, depth());
}

void RoadHelper::CreatSector(int len, int fill, float depth) {
    // With 48 of 50 floors laid out, a length of 6 becomes 2. A length of zero, or a full tower,
    // adds nothing.
    const int floors = std::min(len, m_currentCount - RoadCacheDataCount);
    if (floors < 1) return;
    // One mask for the whole sector, so its black pieces keep the same places from floor to floor
    // and wind with the tower's turn.
    const TowerRules::ObstacleMask mask = TowerRules::DrawObstacleMask(m_roadNeedRoadEntityCount, fill, depth);
    const int pattern = Random::Range(0, kSectorPatterns);
    const bool hasObstacles = Mode() != GameMode::Prize && !GameEntry::Config().IsDebugNoObstacle;
    for (int floor = 0; floor < floors; ++floor) {
        // Counted from the sector's own first floor: pattern 1 masks every floor, and pattern 2
        // masks floors 0, 2, 4 and so on.
        const bool masked = pattern > 0 ? floor % pattern == 0 : Random::Range(0, 100) < kScatteredPercent;
        CreateModule(masked && hasObstacles ? mask : TowerRules::ObstacleMask{});
    }
}

void RoadHelper::CreateModule(const TowerRules::ObstacleMask& mask) {
    // The count gives the floor's index and not the queue's length, as endless play takes floors
    // out of the queue while the index has to go on rising.
    const int floor = RoadCacheDataCount++;
    const float turn = LevelToOffset(floor);
    FloorCache& pieces = RoadCacheDataList.emplace_back();
    // Pieces of a floor share one position on the axis and differ by angle alone: with 8 pieces,
    // piece 3 stands 135 degrees past the floor's turn.
    for (int piece = 0; piece < m_roadNeedRoadEntityCount; ++piece)
        pieces.push_back({.Pos = kUp * TowerRules::FloorHeight(floor),
                          .IsObs = mask[piece],
                          .EntityAngle = turn + 360.0f / m_roadNeedRoadEntityCount * piece,
                          .WallCol = colorSkinSetting.colWall});
}

}  // namespace Tarvok

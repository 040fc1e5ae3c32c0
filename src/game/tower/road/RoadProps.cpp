/*
 * Decides which props go on which floor, and shows them when their floor's turn comes. Everything
 * passes through m_PropDataList, which must stay in rising floor order because ShowProps looks
 * only at its front. Prize stages fill the queue with the layout, other finite stages fill it for
 * a running skin event before the floors are shown, and QueueEndlessProp handles one floor at a
 * time.
 */
#include "engine/core/Random.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/player/FestivalEventData.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Pools.h"
#include "game/tower/PropEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

constexpr int kFloorsPerPrizeRun = 50;
constexpr float kGoldChance = 0.9f;
constexpr int kGuidePropFloor = 1;
constexpr float kGuidePropAngle = 150;

constexpr float kFestivalBoost = 1.5f;
constexpr float kExchangePieceChance = 0.02f;
constexpr float kPuzzleChance = 0.025f;
constexpr int kMostPuzzleProps = 48;

bool IsBoosted() {
    return RoadHelper::Mode() == GameMode::Hard || RoadHelper::Mode() == GameMode::Time;
}

}  // namespace

// Two strings of prizes wind down the tower, one with the floors and one against them.
void RoadHelper::QueuePrizes() {
    float evenAngle = 0;
    float oddAngle = 0;
    for (int floor = 0; floor < m_currentCount; ++floor) {
        if (floor % kFloorsPerPrizeRun == 0) {
            // Both strings start at new random angles on floors 0, 50, 100 and so on.
            evenAngle = static_cast<float>(Random::Range(0, 360));
            oddAngle = static_cast<float>(Random::Range(0, 360));
        }
        const PropType type = Random::Value() > kGoldChance ? PropType::Diamond : PropType::Gold;
        m_PropDataList.push_back({type, floor % 2 == 0 ? evenAngle : oddAngle, floor});
        // Taken off on every floor, also those that use the other string. Measured against a
        // floor's own turn, one step would only cancel the winding; two reverse it.
        oddAngle -= 2 * OffsetWithLastFloor(floor);
    }
}

void RoadHelper::InitEventPropData() {
    // Cleared even when nothing is queued afterwards, so props left from the last build cannot
    // block the front of the queue.
    m_PropDataList.clear();
    if (Mode() == GameMode::Time || !SkinRetroData::Instance().IsRunning()) return;
    // The place in the list serves as the floor number, which holds because a finite layout still
    // starts at floor 0.
    for (int floor = 0; floor < std::ssize(RoadCacheDataList); ++floor)
        SetSkinRetroPiece(RoadCacheDataList[floor], floor);
}

// A floor gets one prop from here at most: the tutorial's comes first, then an owed one, then a
// skin piece. Three owed props are therefore spread over three floors.
void RoadHelper::QueueEndlessProp(const FloorCache& floorData, int floorLevel) {
    if (floorLevel == kGuidePropFloor && m_endlessGuideState > 0) {
        m_PropDataList.push_back({PropType::Time, kGuidePropAngle, floorLevel});
    } else if (m_needPropCount > 0) {
        QueueAtClearPlace(PropType::Time, floorData, floorLevel);
        --m_needPropCount;
    } else if (SkinRetroData::Instance().IsRunning()) {
        SetSkinRetroPiece(floorData, floorLevel);
    }
}

void RoadHelper::SetSkinRetroPiece(const FloorCache& floorData, int floorLevel) {
    const ConfigComponent& config = GameEntry::Config();
    // SkinRetroPercent is compared with a draw from 0 to 1, so 0.05 means five floors in a hundred
    // before the boost.
    if (Random::Value() < (IsBoosted() ? config.SkinRetroBoost : 1) * config.SkinRetroPercent)
        QueueAtClearPlace(PropType::SkinPiece, floorData, floorLevel);
}

void RoadHelper::SetEventPiece(const FloorCache& floorData, int floorLevel) {
    const float boost = IsBoosted() ? kFestivalBoost : 1;
    FestivalEventData& festival = FestivalEventData::Instance();
    // The puzzle is drawn only when the exchange piece fails, so its plain chance is 0.98 times
    // 0.025, or 2.45 percent, as long as fewer than 48 puzzles exist.
    if (Random::Value() < kExchangePieceChance * boost) {
        QueueAtClearPlace(PropType::ExchangePiece, floorData, floorLevel);
    } else if (Random::Value() < kPuzzleChance * boost && festival.ExistPuzzle() < kMostPuzzleProps) {
        QueueAtClearPlace(PropType::Puzzle, floorData, floorLevel);
        festival.PlacePuzzle();
    }
}

void RoadHelper::QueueAtClearPlace(PropType type, const FloorCache& floorData, int floorLevel) {
    m_PropDataList.push_back({type, TowerRules::ReadyRandomPos(floorData, Random::Value()), floorLevel});
}

void RoadHelper::ShowProps(int floorLevel) {
    // Stops at the first prop of another floor. One queued for a floor already passed would stay
    // in front and hold back all behind it.
    while (!m_PropDataList.empty() && m_PropDataList.front().CurrentLevel == floorLevel) {
        const PropCahceData& prop = m_PropDataList.front();
        std::vector<int>*& ids = m_propEntityIDList[floorLevel];
        // A list is taken only when there is an id to put in it, which lets FirstPropOf read the
        // front without testing for an empty list.
        if (!ids) ids = &ListPool<int>::Spawn();
        ids->push_back(EntityExtension::ShowProp(
            PropEntityData::Spawn(PropEntityData::kTypeId, prop.TypeId, prop.PosAngel, floorLevel)));
        // Comes last, because prop refers to the element being removed.
        m_PropDataList.pop_front();
    }
}

PropEntity* RoadHelper::FirstPropOf(int floorLevel) const {
    const auto ids = m_propEntityIDList.find(floorLevel);
    return ids == m_propEntityIDList.end() ? nullptr : GameEntry::Entity().GetEntity<PropEntity>(ids->second->front());
}

int RoadHelper::GetPropCount(PropType propId) const {
    const auto count = TotalGetProp.find(propId);
    return count == TotalGetProp.end() ? 0 : count->second;
}

}  // namespace Tarvok

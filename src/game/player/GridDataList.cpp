/*
 * Holds the merge board's cells and saves them as one record. The first Instance call of a run
 * loads the record, has MakeWhole repair it and writes it back only if its JSON changed. Setters
 * find a cell by tag or actor index; a flag lets some of them leave the save to the caller.
 */
#include "game/player/GridDataList.h"

#include "game/common/GMDebug.h"
#include "game/player/LoadedStore.h"
#include "game/shell/Constant.h"

namespace Tarvok {

GridDataList& GridDataList::Instance() {
    return LoadedStore<GridDataList>(Constant::DataKey::GridDataList, [](GridDataList& store) {
        const std::string stored = ToJson(store);
        store.MakeWhole();
        if (ToJson(store) != stored) store.SaveData();
    });
}

// The board can lay out 4 to 12 cells, and finds them by tags that run from 1 without a gap.
void GridDataList::MakeWhole() {
    m_list = WithoutRepeatedIds(m_list);
    // Sorting comes before the resize, so that a list over 12 loses its highest ids and added
    // cells, which have id 0, stay at the end. Ids 3 and 1 end as four cells tagged 1 to 4, the
    // old 3 now being 2.
    std::ranges::sort(m_list, {}, &GridData::ID);
    m_list.resize(std::clamp(GetCount(), kFewestCells, kMostCells));
    for (int index = 0; index < GetCount(); ++index) m_list[index].ID = index + 1;
}

void GridDataList::AddData(GridData data, bool isSave) {
    if (data.ID == 0) data.ID = GetCount() + 1;
    if (GetGridData(data.ID)) return;
    m_list.push_back(data);
    if (isSave) SaveData();
}

bool GridDataList::OpenCell() {
    if (GetCount() >= kMostCells) return false;
    AddData({}, true);
    GMDebug::Log("m_cellNum{}", GetCount());
    return true;
}

GridData* GridDataList::GetGridData(int32_t id) {
    return FindById(m_list, id);
}

void GridDataList::SetBallID(int32_t cellTag, int32_t ballId, bool isSave) {
    GridData* cell = GetGridData(cellTag);
    if (!cell) return;
    cell->BallId = ballId;
    if (isSave) SaveData();
}

// SetGridBall finds the cell by the actor index noted here, so this runs first. With cells 1 to 4,
// tag 9 adds cell 5.
void GridDataList::SetGrid(int32_t cellTag, int32_t actorIndex) {
    if (GridData* cell = GetGridData(cellTag))
        cell->ActorIndex = actorIndex;
    else
        AddData({.ActorIndex = actorIndex}, false);
    SaveData();
}

void GridDataList::SetGridBall(int32_t actorIndex, int32_t ballId) {
    const auto cell = std::ranges::find(m_list, actorIndex, &GridData::ActorIndex);
    if (cell != m_list.end()) cell->BallId = ballId;
    SaveData();
}

void GridDataList::SaveData() const {
    DataAccessManager::SaveData(Constant::DataKey::GridDataList, *this);
}

void GridDataList::CopyData(const GridDataList& other) {
    m_list = WithoutRepeatedIds(other.m_list);
    SaveData();
}

}  // namespace Tarvok

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"

namespace Tarvok {

// A cell of the merge board.
struct GridData {
    static constexpr int32_t kNoBall = -1;
    static constexpr int32_t kNoActor = -1;

    int32_t ID = 0;  // the cell's tag, from 1
    int32_t BallId = kNoBall;
    int32_t EntityID = 0;           // of this run; not saved
    int32_t ActorIndex = kNoActor;  // pairs cells with balls while an old save is converted; not saved

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        visit("m_id", ID);
        visit("m_ballId", BallId);
    }
};

// The saved merge board, in board order.
class GridDataList {
public:
    static constexpr int kFewestCells = 4;
    static constexpr int kMostCells = 12;

    static GridDataList& Instance();

    // A cell with id 0 takes the next id. Does nothing when the id is taken.
    void AddData(GridData data, bool isSave);
    // Adds an empty cell and saves, unless the board has kMostCells. Whether it added one.
    bool OpenCell();
    int GetCount() const { return static_cast<int>(m_list.size()); }
    const std::vector<GridData>& Cells() const { return m_list; }
    // Null when there is none. Good until a cell is added.
    GridData* GetGridData(int32_t id);
    void SetBallID(int32_t cellTag, int32_t ballId, bool isSave);

    // For the conversion of an old save. A missing cell is added at the end.
    void SetGrid(int32_t cellTag, int32_t actorIndex);
    void SetGridBall(int32_t actorIndex, int32_t ballId);

    void SaveData() const;
    void CopyData(const GridDataList& other);

    int32_t DataType = 0;

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        visit("m_bId", m_bId);
        visit("mDataType", DataType);
        visit("m_list", m_list);
    }

private:
    void MakeWhole();

    int32_t m_bId = 0;
    std::vector<GridData> m_list;
};

}  // namespace Tarvok

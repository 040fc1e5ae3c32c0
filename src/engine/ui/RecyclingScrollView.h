#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace Tarvok {

// For a component on a cell of a RecyclingScrollView.
class ScrollCell {
public:
    // The cell now shows this position of the list.
    virtual void ScrollCellIndex(int index) = 0;
    // The cell is about to be switched off and kept for later.
    virtual void ScrollCellReturn() = 0;

protected:
    ~ScrollCell() = default;
};

// A vertical list of equal cells that has them only for the positions in and near view. They are copies of one node of
// the template, whose size they take; the list places them and sizes the content, so that needs no layout group.
class RecyclingScrollView : public ScrollView {
public:
    // Takes effect at the next refill or refresh.
    int TotalCount = 0;

    // Returns every cell and shows the list with this position first, or as near the top as it can come.
    void RefillCells(int offset = 0);
    // Tells the cells in view their positions again, without scrolling.
    void RefreshCells();
    // Returns every cell, from the last to the first. The list stays empty until it is refilled.
    void ClearCells();

    void Bind(Binder& binder) override;

protected:
    void Awake() override;
    void OnMoved() override;

private:
    Vec2 Pitch() const;
    void Resize(int count);
    void Show(int index);
    void Return(int index);

    Ref<Node> m_cell;
    int m_columns = 1;
    Vec2 m_spacing{0};
    float m_padding = 0;  // above the first row and under the last

    int m_count = 0;
    std::map<int, Ref<Node>> m_shown;
    std::vector<Ref<Node>> m_spare;
};

}  // namespace Tarvok

#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"

namespace Tarvok {

class ScrollView;

// Fills an item with the entry at that index.
using UpdateListItemEvent = std::function<void(Node* item, int index)>;

// A long grid on the ScrollView of its node that reuses a screenful of items. They are copies of "Viewport/item" in
// "Viewport/Content", named after the entries that they show. A form calls Init, and then InitList.
class GridList : public Component {
public:
    // The size of a cell, and how many are in view at once. The larger count gets two more as a margin.
    void Init(int width, int height, int columns, int rows);
    void SetOffset(int x, int y);

    // Shows the entries from the first.
    void InitList(int count, UpdateListItemEvent updateItem);
    // Shows them where the list stands.
    void Refresh(int count, UpdateListItemEvent updateItem);

protected:
    // The axis that it scrolls along: 0 for x, 1 for y.
    explicit GridList(int axis) : m_axis(axis) {}

private:
    void InitData();
    void Rebind(int count, UpdateListItemEvent updateItem);
    void OnValueChange();
    int CellsPerLine() const { return m_axis == 1 ? columnCount : rowCount; }
    // From one cell to the next.
    Vec2 Pitch() const { return Vec2(itemWidth + offsetX, itemHeight + offsetY); }
    int FirstEntry() const;
    void ShowWindow();
    void HideUnbound();
    void ShowEntry(int index);

    int m_axis;
    int itemWidth = 0;
    int itemHeight = 0;
    int offsetX = 0;  // between cells
    int offsetY = 0;
    int columnCount = 0;
    int rowCount = 0;
    int m_createCount = 0;

    Ref<ScrollView> scrollRect;
    Ref<Node> itemParent;
    Ref<Node> itemObj;
    int m_listCount = 0;
    int m_startIndex = 0;  // the entries that have an item
    int m_endIndex = 0;    // one past the last of them
    UpdateListItemEvent m_updateItem;
    std::map<int, Ref<Node>> dic_itemIndex;
    std::vector<Ref<Node>> m_spare;
};

// Row by row, scrolling up and down.
class UIVertical final : public GridList {
public:
    UIVertical() : GridList(1) {}
};

// Column by column, scrolling sideways.
class UIHorizontal final : public GridList {
public:
    UIHorizontal() : GridList(0) {}
};

}  // namespace Tarvok

/*
 * Shows a long list with a limited set of items that are reused as it scrolls. Init must come
 * first: it fixes the number of items and connects the scroll view. InitList or Refresh then sets
 * the entry count and the callback, and ShowWindow binds the entries from m_startIndex up to but
 * not including m_endIndex. Items that leave this window go to m_spare, and ShowEntry takes them
 * from there before it clones the template.
 */
#include "game/common/widgets/GridList.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "game/common/GMDebug.h"

namespace Tarvok {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr int kMarginCells = 2;

}  // namespace

TARVOK_COMPONENT(UIVertical)
TARVOK_COMPONENT(UIHorizontal)

void GridList::Init(int width, int height, int columns, int rows) {
    itemWidth = width;
    itemHeight = height;
    columnCount = columns;
    rowCount = rows;
    InitData();
}

void GridList::SetOffset(int x, int y) {
    offsetX = x;
    offsetY = y;
}

void GridList::InitData() {
    // The larger count gets the spare cells, and a tie is settled by the scroll axis: 3 columns
    // and 5 rows become 3 by 7, or 21 items. Each call adds them again, so the counts must be set
    // afresh first, as Init does.
    const bool moreRows = rowCount == columnCount ? m_axis == 1 : rowCount > columnCount;
    (moreRows ? rowCount : columnCount) += kMarginCells;
    m_createCount = std::max(columnCount, 0) * std::max(rowCount, 0);
    // A zero count here also makes InitList and Refresh return early, before they touch the
    // members set below.
    if (m_createCount == 0) return GMDebug::LogError("横纵不能为0！");

    scrollRect = GetComponent<ScrollView>();
    // Dropping the old connection first keeps a second Init from handling every scroll twice.
    scrollRect->onValueChanged.Disconnect(this);
    scrollRect->onValueChanged.Connect(this, [this](Vec2) { OnValueChange(); });
    itemParent = GetNode()->Require("Viewport/Content");
    itemParent->SetAnchors(kTopLeft, kTopLeft);
    itemParent->SetPivot(kTopLeft);
    itemObj = GetNode()->Require("Viewport/item");
    itemObj->SetActive(false);
}

void GridList::InitList(int count, UpdateListItemEvent updateItem) {
    if (m_createCount == 0) return;
    scrollRect->StopMovement();
    itemParent->SetAnchoredPosition(Vec2(0));
    Rebind(count, std::move(updateItem));
}

// Unlike InitList, this keeps the scroll position, so a list can change under the player without
// jumping to its start.
void GridList::Refresh(int count, UpdateListItemEvent updateItem) {
    if (m_createCount == 0) return;
    Rebind(count, std::move(updateItem));
    if (m_listCount == 0) GMDebug::LogError("列表有问题！");
}

void GridList::Rebind(int count, UpdateListItemEvent updateItem) {
    m_listCount = std::max(count, 0);
    m_updateItem = std::move(updateItem);

    Vec2 cells(CellsPerLine());
    // Rounds up, so that 10 entries at 3 per line take 4 lines.
    const int lines = (m_listCount + CellsPerLine() - 1) / CellsPerLine();
    cells[m_axis] = static_cast<float>(lines);
    itemParent->SetSizeDelta(glm::max(cells * Pitch() - Vec2(offsetX, offsetY), Vec2(0)));
    // An empty window releases every item, so that ShowWindow binds them all again. Otherwise
    // entries already on show would be skipped and keep their old content.
    m_startIndex = m_endIndex = 0;
    HideUnbound();
    ShowWindow();
}

void GridList::OnValueChange() {
    // When every entry has an item already, scrolling cannot change the window.
    if (m_listCount > m_createCount) ShowWindow();
}

// The first in view, or an earlier one near the end, so that every item has an entry.
int GridList::FirstEntry() const {
    // Scrolling moves the content left or up, which is negative x or positive y; the flip makes
    // progress positive on both axes.
    const Vec2 scrolled = itemParent->AnchoredPosition() * Vec2(-1, 1);
    const double lines = std::floor((scrolled / Pitch())[m_axis]);
    // With 100 entries and 21 items the window starts at 79 at the latest. Pulling the list back
    // beyond its start gives a negative value, which becomes 0.
    return std::clamp(Saturate<int>(lines * CellsPerLine()), 0, std::max(m_listCount - m_createCount, 0));
}

void GridList::ShowWindow() {
    m_startIndex = FirstEntry();
    m_endIndex = std::min(m_startIndex + m_createCount, m_listCount);
    // Items are released before new entries are shown, so a scroll can reuse them instead of
    // cloning more.
    HideUnbound();
    for (int index = m_startIndex; index < m_endIndex; ++index)
        if (!dic_itemIndex.contains(index)) ShowEntry(index);
}

void GridList::HideUnbound() {
    std::erase_if(dic_itemIndex, [&](const auto& shown) {
        if (shown.first >= m_startIndex && shown.first < m_endIndex) return false;
        shown.second->SetActive(false);
        m_spare.push_back(shown.second);
        return true;
    });
}

void GridList::ShowEntry(int index) {
    if (m_spare.empty()) m_spare.push_back(itemObj->Clone(itemParent));
    const Ref<Node> item = dic_itemIndex[index] = m_spare.back();
    m_spare.pop_back();

    Vec2 cell(index % CellsPerLine());
    const int line = index / CellsPerLine();
    cell[m_axis] = static_cast<float>(line);
    item->SetName(std::to_string(index));
    item->SetLocalScale(Vec3(1));
    item->SetAnchors(kTopLeft, kTopLeft);
    item->SetPivot(kTopLeft);
    item->SetAnchoredPosition(cell * Pitch() * Vec2(1, -1));
    item->SetActive(true);
    // Called last, when the item is already placed and active, so the callback can still change
    // either.
    if (m_updateItem) m_updateItem(item, index);
}

}  // namespace Tarvok

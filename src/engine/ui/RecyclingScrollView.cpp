#include "engine/ui/RecyclingScrollView.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

template <class Call>
void TellCell(const Node* cell, Call call) {
    for (size_t index = 0; cell && index < cell->Components().size(); ++index)
        if (auto* listener = dynamic_cast<ScrollCell*>(cell->Components()[index].get()))
            Guarded([&] { call(*listener); });
}

}  // namespace

TARVOK_COMPONENT(RecyclingScrollView)

void RecyclingScrollView::RefillCells(int offset) {
    ClearCells();
    Resize(TotalCount);
    const int line = std::max(offset, 0) / m_columns;
    const float top = static_cast<float>(line) * Pitch().y;
    Content()->SetAnchoredPosition({0, std::min(top, Travel().max.y)});
    OnMoved();
}

void RecyclingScrollView::RefreshCells() {
    Resize(TotalCount);
    for (const auto& [index, cell] : std::map(m_shown))
        if (index < m_count) TellCell(cell, [index = index](ScrollCell& listener) { listener.ScrollCellIndex(index); });
    OnMoved();
}

void RecyclingScrollView::ClearCells() {
    m_count = 0;
    StopMovement();
    while (!m_shown.empty()) Return(m_shown.rbegin()->first);
}

void RecyclingScrollView::Bind(Binder& binder) {
    ScrollView::Bind(binder);
    binder.Field("cell", m_cell);
    binder.Field("columns", m_columns);
    binder.Field("spacing", m_spacing);
    binder.Field("padding", m_padding);
    if (m_columns < 1) throw std::runtime_error("a list needs at least one column");
}

void RecyclingScrollView::Awake() {
    m_cell->SetActive(false);
}

// A row is kept ready beyond each edge, because what a cell shows may take a frame to arrive.
void RecyclingScrollView::OnMoved() {
    if (m_count == 0 && m_shown.empty()) return;
    const float top = Content()->AnchoredPosition().y - m_padding;
    const int first = (Saturate<int16_t>(std::floor(top / Pitch().y)) - 1) * m_columns;
    const int end = (Saturate<int16_t>(std::ceil((top + Viewport()->Size().y) / Pitch().y)) + 1) * m_columns;
    while (!m_shown.empty() && m_shown.begin()->first < first) Return(m_shown.begin()->first);
    while (!m_shown.empty() && m_shown.rbegin()->first >= std::min(end, m_count)) Return(m_shown.rbegin()->first);
    for (int index = std::max(first, 0); index < std::min(end, m_count); ++index)
        if (!m_shown.contains(index)) Show(index);
}

Vec2 RecyclingScrollView::Pitch() const {
    return glm::max(m_cell->Size() + m_spacing, Vec2(1));
}

void RecyclingScrollView::Resize(int count) {
    Node* content = Content();
    if (!content) throw std::runtime_error(fmt::format("The list '{}' has no content.", GetNode()->Path()));
    m_count = std::max(count, 0);
    const int rows = (m_count + m_columns - 1) / m_columns;
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, std::max(0.0f, static_cast<float>(rows) * Pitch().y - m_spacing.y + 2 * m_padding)});
}

void RecyclingScrollView::Show(int index) {
    std::erase_if(m_spare, [](const Node* spare) { return !spare; });
    if (m_spare.empty()) m_spare.emplace_back(m_cell->Clone(Content()));
    Node* cell = m_spare.back();
    m_spare.pop_back();
    m_shown[index] = cell;

    const Vec2 size = m_cell->Size();
    const Vec2 place(static_cast<float>(index % m_columns) - static_cast<float>(m_columns - 1) / 2,
                     -(index / m_columns));
    const Vec2 centre = place * Pitch() - Vec2(0, m_padding + size.y / 2);
    cell->SetAnchors({0.5f, 1}, {0.5f, 1});
    cell->SetSize(size);
    cell->SetAnchoredPosition(centre + size * (cell->Pivot() - 0.5f));
    cell->SetActive(true);
    TellCell(cell, [index = index](ScrollCell& listener) { listener.ScrollCellIndex(index); });
}

void RecyclingScrollView::Return(int index) {
    Node* cell = m_shown.extract(index).mapped();
    if (!cell) return;
    TellCell(cell, [](ScrollCell& listener) { listener.ScrollCellReturn(); });
    cell->SetActive(false);
    m_spare.emplace_back(cell);
}

}  // namespace Tarvok

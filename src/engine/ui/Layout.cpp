#include "engine/ui/Layout.h"

#include "engine/core/Frame.h"
#include "engine/core/Run.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

constexpr float kTolerance = 1e-3f;

struct Controllers : Object {
    Controllers() { Frame::On(Phase::Layout, this, &LayoutController::ArrangeAll); }

    std::vector<LayoutController*> live;
    bool sorted = true;
};

// Outer nodes come first, and on one node whatever sizes it comes before the group that fills it.
int Rank(const LayoutController* controller) {
    int rank = dynamic_cast<const LayoutGroup*>(controller) ? 1 : 0;
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer reads null from the sort's scratch space.
    for (const Node* node = controller->GetNode(); node; node = node->Parent()) rank += 2;
    return rank;
}

// Asked of every child in every frame, and much cheaper than GetComponent when there is none.
template <class Final>
Final* EnabledPart(const Node& node) {
    for (const auto& held : node.Components())
        if (Component& component = *held; typeid(component) == typeid(Final) && component.IsEnabled())
            return static_cast<Final*>(&component);
    return nullptr;
}

float WantedLength(const Node& node, int axis) {
    if (const auto* element = EnabledPart<LayoutElement>(node))
        if (const auto length = axis == 0 ? element->PreferredWidth : element->PreferredHeight) return *length;
    auto* fitter = EnabledPart<ContentSizeFitter>(node);
    return fitter ? fitter->FittedLength(axis) : node.Size()[axis];
}

void SetLength(Node& node, int axis, float length) {
    Vec2 size = node.Size();
    if (std::abs(std::exchange(size[axis], length) - length) > kTolerance) node.SetSize(size);
}

}  // namespace

TARVOK_COMPONENT(LayoutElement)
TARVOK_COMPONENT(ContentSizeFitter)
TARVOK_COMPONENT(HorizontalLayoutGroup)
TARVOK_COMPONENT(VerticalLayoutGroup)
TARVOK_COMPONENT(GridLayoutGroup)

void LayoutElement::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("width", PreferredWidth);
    binder.Field("height", PreferredHeight);
    binder.Field("ignore", IgnoreLayout);
}

void LayoutController::ArrangeAll() {
    Controllers& controllers = Run::Get<Controllers>();
    if (!std::exchange(controllers.sorted, true)) std::ranges::stable_sort(controllers.live, {}, Rank);
    for (const int axis : {0, 1})
        for (LayoutController* controller : controllers.live) controller->Arrange(axis);
}

void LayoutController::OnEnable() {
    Controllers& controllers = Run::Get<Controllers>();
    controllers.live.push_back(this);
    controllers.sorted = false;
}

void LayoutController::OnDisable() {
    std::erase(Run::Get<Controllers>().live, this);
}

float ContentSizeFitter::FittedLength(int axis) {
    if (!Fits(axis)) return GetNode()->Size()[axis];
    if (!m_sourceComponent) {
        m_source = GetComponent<LayoutGroup>();
        if (!m_source) m_source = GetComponent<LayoutSource>();
        m_sourceComponent = dynamic_cast<Component*>(m_source);
    }
    if (!m_source) return GetNode()->Size()[axis];
    return axis == 0 ? m_source->PreferredWidth() : m_source->PreferredHeight();
}

void ContentSizeFitter::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("horizontal", m_horizontal);
    binder.Field("vertical", m_vertical);
}

void ContentSizeFitter::Arrange(int axis) {
    if (Fits(axis)) SetLength(*GetNode(), axis, WantedLength(*GetNode(), axis));
}

void LayoutGroup::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("padding", m_padding);
    binder.Field("align", m_align);
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = GetNode()->Children();
    std::erase_if(members, [](const Node* child) {
        if (!child->IsActiveSelf()) return true;
        const auto* element = EnabledPart<LayoutElement>(*child);
        return element && element->IgnoreLayout;
    });
    return members;
}

float LayoutGroup::Room(int axis) const {
    return GetNode()->Size()[axis] - Padding(axis);
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    const int place = static_cast<int>(m_align);
    const int halves = axis == 0 ? place % 3 : place / 3;
    return (axis == 0 ? m_padding.x : m_padding.w) + (Room(axis) - length) * static_cast<float>(halves) / 2;
}

void LayoutGroup::Place(Node& child, int axis, float start, float length) const {
    SetLength(child, axis, length);
    const Rect area = GetNode()->LocalRect();
    const float low = axis == 0 ? area.min.x + start : area.max.y - start - length;
    const float wanted = low + length * child.Pivot()[axis];
    Vec3 position = child.LocalPosition();
    if (std::abs(std::exchange(position[axis], wanted) - wanted) > kTolerance) child.SetLocalPosition(position);
}

void LineLayoutGroup::Bind(Binder& binder) {
    LayoutGroup::Bind(binder);
    binder.Field("spacing", m_spacing);
    binder.Field("stretch", m_stretch);
}

float LineLayoutGroup::Extent(int axis) {
    float longest = 0;
    float sum = -m_spacing;
    const std::vector<Node*> members = Members();
    for (const Node* child : members) {
        const float length = WantedLength(*child, axis);
        longest = std::max(longest, length);
        sum += length + m_spacing;
    }
    return axis == m_axis && !members.empty() ? sum : longest;
}

void LineLayoutGroup::Arrange(int axis) {
    const bool along = axis == m_axis;
    float next = along ? AlignedStart(axis, Extent(axis)) : 0;
    for (Node* child : Members()) {
        const float length = m_stretch && !along ? Room(axis) : WantedLength(*child, axis);
        Place(*child, axis, along ? next : AlignedStart(axis, length), length);
        next += length + m_spacing;
    }
}

void GridLayoutGroup::Bind(Binder& binder) {
    LayoutGroup::Bind(binder);
    binder.Field("cell", m_cell);
    binder.Field("spacing", m_spacing);
    binder.Field("columns", m_columns);
}

float GridLayoutGroup::Extent(int axis) {
    const int count = static_cast<int>(Members().size());
    return Span(axis, axis == 0 ? std::min(count, Columns()) : (count + Columns() - 1) / Columns());
}

void GridLayoutGroup::Arrange(int axis) {
    const float start = AlignedStart(axis, Extent(axis));
    const int columns = Columns();
    for (int index = 0; Node * child : Members()) {
        const int cell = axis == 0 ? index % columns : index / columns;
        Place(*child, axis, start + static_cast<float>(cell) * (m_cell[axis] + m_spacing[axis]), m_cell[axis]);
        ++index;
    }
}

int GridLayoutGroup::Columns() const {
    if (m_columns > 0) return m_columns;
    return std::max<int>(1, Saturate<int16_t>((Room(0) + m_spacing.x + kTolerance) / (m_cell.x + m_spacing.x)));
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return std::max(0.0f, static_cast<float>(cells) * (m_cell[axis] + m_spacing[axis]) - m_spacing[axis]);
}

}  // namespace Tarvok

#pragma once

#include <optional>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"

namespace Tarvok {

TARVOK_ENUM(ChildAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Tells a layout group or a fitter the size that its node wants, or has the group leave the node alone.
class LayoutElement final : public Component {
public:
    std::optional<float> PreferredWidth;
    std::optional<float> PreferredHeight;
    bool IgnoreLayout = false;

    void Bind(Binder& binder) override;
};

// Sets rectangles at the end of every frame while it is live: all widths first, then all heights.
class LayoutController : public Component {
public:
    // Does that now, for code that needs the result in this frame.
    static void ArrangeAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The axis is 0 for x and 1 for y.
    virtual void Arrange(int axis) = 0;
};

// Gives its node the size that its layout element, layout group, text or image prefers.
class ContentSizeFitter final : public LayoutController {
public:
    // Along an axis that it does not fit, the length that the node has.
    float FittedLength(int axis);

    void Bind(Binder& binder) override;

private:
    void Arrange(int axis) override;
    bool Fits(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }

    bool m_horizontal = false;
    bool m_vertical = false;
    LayoutSource* m_source = nullptr;
    Ref<Component> m_sourceComponent;  // tells whether the source still exists
};

// Places its node's active children.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    float PreferredWidth() override { return Extent(0) + Padding(0); }
    float PreferredHeight() override { return Extent(1) + Padding(1); }
    // Left, bottom, right, top.
    void SetPadding(Vec4 padding) { m_padding = padding; }

    void Bind(Binder& binder) override;

protected:
    // What the children take together.
    virtual float Extent(int axis) = 0;
    std::vector<Node*> Members() const;
    // The node's length less the padding.
    float Room(int axis) const;
    // Where something of that length begins when it is aligned, from the left or from the top.
    float AlignedStart(int axis, float length) const;
    void Place(Node& child, int axis, float start, float length) const;

private:
    float Padding(int axis) const { return m_padding[axis] + m_padding[axis + 2]; }

    Vec4 m_padding{0};  // left, bottom, right, top
    ChildAlign m_align = ChildAlign::Center;
};

// A row or a column. A child keeps its own size, unless it has a layout element or a fitter.
class LineLayoutGroup : public LayoutGroup {
public:
    void Bind(Binder& binder) override;

protected:
    explicit LineLayoutGroup(int axis) : m_axis(axis) {}

private:
    float Extent(int axis) override;
    void Arrange(int axis) override;

    int m_axis;
    float m_spacing = 0;
    bool m_stretch = false;  // across the line, children fill the group
};

class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

// Rows of equal cells, filled from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Bind(Binder& binder) override;

private:
    float Extent(int axis) override;
    void Arrange(int axis) override;
    int Columns() const;
    float Span(int axis, int cells) const;

    Vec2 m_cell{100};
    Vec2 m_spacing{0};
    int m_columns = 0;  // as many as fit when 0
};

}  // namespace Tarvok

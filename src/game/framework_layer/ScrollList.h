#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

namespace Tarvok {

class ScrollView;

// A long list on the ScrollView of its node, with items only for the lines in view and one more. An item is a copy of
// `item`, named after the index that it shows. The list is built at its start; what is set before then is kept.
class ScrollList final : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class HorizontalAlign { Left, Middle, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    // Fills an item with the data at that index.
    std::function<void(int index, Node* child)> onItemRender;
    std::function<void()> onInitScrollList;

    int ChildCount() const { return childCount; }
    // Renders every item in view again.
    void SetChildCount(int value);
    void AddChild(int index);
    void RemoveChild(int index);
    void RefreshViewItem();

    void BackTop();
    void BackBottom();

    // These setters rebuild the list.
    int MaxPerLine() const { return maxPerLine; }
    void SetMaxPerLine(int max);
    Node* Child() const { return item; }
    void SetItem(Node* child);
    Vec2 ViewPort() const { return viewPort; }
    void SetViewPort(Vec2 port);

    // These wait for the next rebuild.
    Ref<Node> item;
    void SetArrangement(Arrangement arr) { arrangement = arr; }
    void SetHorizontal(HorizontalAlign align) { horizontalAlign = align; }
    void SetVerticle(VerticalAlign align) { verticalAlign = align; }

    // Lays everything out afresh and goes back to the top.
    void ReBuild();

    void Bind(Binder& binder) override;

private:
    void Start() override;

    bool IsBuilt() const { return totalCount > 0; }
    // The axis that it scrolls along: 0 for x, 1 for y.
    int Axis() const { return arrangement == Arrangement::Vertical ? 1 : 0; }
    Vec2 Gap() const { return {columuSpace, rowSpace}; }
    float Span(int axis, int count) const;
    int LineCount() const;
    int CurrentLine() const;
    Vec2 FirstPosition() const;
    Vec2 PositionOf(int index) const;
    Vec2 EndOffset() const;

    void ResizeContent();
    void OnScrolled();
    void UpdateView(int line, bool forceRender);
    Node* ShowItem(int index);

    Arrangement arrangement = Arrangement::Vertical;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float rowSpace = 0;
    float columuSpace = 0;
    float marginTop = 0;
    float marginBottom = 0;
    float marginLeft = 0;
    float marginRight = 0;
    int maxPerLine = 1;
    int childCount = 0;
    Vec2 viewPort{0};

    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Vec2 itemSize{0};
    Vec2 startPos{0};
    int totalCount = 0;  // of lines that have items
    int scrollLineIndex = 0;
    std::map<int, Ref<Node>> contains;  // the items in view, by data index
    std::vector<Ref<Node>> outOfContains;
};

constexpr std::string_view EnumNames(ScrollList::Arrangement) {
    return "Horizontal, Vertical";
}
constexpr std::string_view EnumNames(ScrollList::HorizontalAlign) {
    return "Left, Middle, Right";
}
constexpr std::string_view EnumNames(ScrollList::VerticalAlign) {
    return "Top, Middle, Bottom";
}

}  // namespace Tarvok

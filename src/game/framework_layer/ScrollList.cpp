/*
 * Shows a long list with few nodes: the content is sized for every line, but nodes exist only for
 * a window of totalCount lines. ReBuild measures that window, turns the content's children into
 * spares and connects the scroll event. From then on OnScrolled and the public calls lead to
 * UpdateView, which moves nodes between `contains` and `outOfContains` and has onItemRender fill
 * them. Until a build has succeeded totalCount is 0, and most calls only store their value.
 */
#include "game/framework_layer/ScrollList.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"

namespace Tarvok {
namespace {

constexpr Vec2 kTopLeft{0, 1};

// How far from the start of some room a length begins: alignment 0 is the start, 1 the middle and 2 the end.
float AlignedStart(int alignment, float room, float length, float marginBefore, float marginAfter) {
    // With room 300, length 100 and margins 10 and 20, the start is 10, the middle 100 and the end
    // 180. The middle ignores both margins.
    if (alignment == 0) return marginBefore;
    return alignment == 1 ? (room - length) / 2 : room - marginAfter - length;
}

}  // namespace

TARVOK_COMPONENT(ScrollList)

void ScrollList::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, item, arrangement, horizontalAlign, verticalAlign, maxPerLine, childCount, viewPort);
    TARVOK_BIND(binder, rowSpace, columuSpace, marginTop, marginBottom, marginLeft, marginRight);
}

void ScrollList::Start() {
    scrollRect = GetComponent<ScrollView>();
    content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content) return Log::Info("ScrollRect {} Has No Content, Please Check And Retry.", GetNode()->Name());

    // A viewport of zero width leaves the bound viewPort in force.
    if (const Vec2 size = scrollRect->Viewport()->Size(); size.x != 0) viewPort = size;
    // PositionOf and CurrentLine count from the top left corner, so the content has to be anchored
    // and pivoted there before the first build.
    content->SetAnchors(kTopLeft, kTopLeft);
    content->SetPivot(kTopLeft);
    // The item's size is taken here and the list built, so with an item set onInitScrollList can
    // already use it.
    if (item) SetItem(item);
    if (onInitScrollList) onInitScrollList();
}

void ScrollList::SetMaxPerLine(int max) {
    maxPerLine = max;
    ReBuild();
}

void ScrollList::SetItem(Node* child) {
    item = child;
    itemSize = child->Size();
    ReBuild();
}

void ScrollList::SetViewPort(Vec2 port) {
    if (port == viewPort) return;
    viewPort = port;
    ReBuild();
}

void ScrollList::ReBuild() {
    // Before Start there is no content, so setters that end here only keep their value. The size
    // check also protects the division below.
    if (!content || !item || itemSize[Axis()] <= 0) return;
    contains.clear();
    outOfContains.assign(content->Children().begin(), content->Children().end());
    for (const Ref<Node>& spare : outOfContains) spare->SetActive(false);

    // LineCount and PositionOf divide by this.
    maxPerLine = std::max(maxPerLine, 1);
    // A port of 500 with items of 120 gives 5 lines, plus one for the line that is cut off while
    // scrolling: 6. BackTop does nothing until this is set, and it places items from startPos, so
    // both come first.
    totalCount = Saturate<int16_t>(std::ceil(viewPort[Axis()] / itemSize[Axis()])) + 1;
    startPos = FirstPosition();
    ResizeContent();
    BackTop();
    // Without this, each rebuild would add one more handler.
    scrollRect->onValueChanged.DisconnectAll();
    scrollRect->onValueChanged.Connect(this, [this](Vec2) { OnScrolled(); });
}

void ScrollList::SetChildCount(int value) {
    childCount = std::max(value, 0);
    if (!IsBuilt()) return;
    ResizeContent();
    RefreshViewItem();
}

// The list holds no data, so the index is only checked. Change the data first: the call then
// renders the items in view again by their index.
void ScrollList::AddChild(int index) {
    if (index >= 0) SetChildCount(childCount + 1);
}

void ScrollList::RemoveChild(int index) {
    if (index >= 0 && index < childCount) SetChildCount(childCount - 1);
}

void ScrollList::RefreshViewItem() {
    if (IsBuilt()) UpdateView(CurrentLine(), true);
}

void ScrollList::BackTop() {
    if (!IsBuilt()) return;
    content->SetAnchoredPosition(Vec2(0));
    UpdateView(0, true);
}

void ScrollList::BackBottom() {
    if (!IsBuilt()) return;
    content->SetAnchoredPosition(EndOffset());
    RefreshViewItem();
}

float ScrollList::Span(int axis, int count) const {
    // There is one gap fewer than items: 3 items of 100 with gaps of 10 span 320.
    return itemSize[axis] * count + Gap()[axis] * (count - 1);
}

int ScrollList::LineCount() const {
    // Rounds up, so 10 children at 3 per line make 4 lines.
    return (childCount + maxPerLine - 1) / maxPerLine;
}

// The first that is in view. The margin scrolls away before any line does.
int ScrollList::CurrentLine() const {
    const Vec2 position = content->AnchoredPosition();
    const float scrolled = Axis() == 1 ? position.y - marginTop : -position.x - marginLeft;
    return Saturate<int>(std::max(scrolled, 0.0f) / (itemSize + Gap())[Axis()]);
}

Vec2 ScrollList::FirstPosition() const {
    if (Axis() == 1) {
        const int alignment = static_cast<int>(horizontalAlign);
        return {AlignedStart(alignment, viewPort.x, Span(0, maxPerLine), marginLeft, marginRight), -marginTop};
    }
    const int alignment = static_cast<int>(verticalAlign);
    return {marginLeft, -AlignedStart(alignment, viewPort.y, Span(1, maxPerLine), marginTop, marginBottom)};
}

// Of the item's top left corner.
Vec2 ScrollList::PositionOf(int index) const {
    // Both parts start as the place within the line, then the scroll axis takes the line number.
    // In a vertical list with 3 per line, index 7 becomes cell (1, 2); y is negated because lines
    // run downwards.
    Vec2 cell(index % maxPerLine);
    const int line = index / maxPerLine;
    cell[Axis()] = static_cast<float>(line);
    return startPos + cell * (itemSize + Gap()) * Vec2(1, -1);
}

// Where the content stands with its end in view.
Vec2 ScrollList::EndOffset() const {
    // A content of 900 in a port of 500 ends at 400, or at -400 when horizontal. Content that fits
    // stays at 0.
    const float overhang = std::max(0.0f, (content->Size() - viewPort)[Axis()]);
    return Axis() == 1 ? Vec2(0, overhang) : Vec2(-overhang, 0);
}

void ScrollList::ResizeContent() {
    const Vec2 margins(marginLeft + marginRight, marginTop + marginBottom);
    Vec2 size = viewPort;
    size[Axis()] = margins[Axis()] + Span(Axis(), LineCount());
    content->SetSizeDelta(size);

    // After the list shrinks, the old position may lie past the new end, so it is pulled back
    // before the caller works out the line in view.
    const Vec2 position = content->AnchoredPosition();
    const Vec2 end = EndOffset();
    if (Axis() == 1 ? position.y > end.y : position.x < end.x) content->SetAnchoredPosition(end);
}

void ScrollList::OnScrolled() {
    // Within one line nothing needs changing, as the items move with the content.
    if (const int line = CurrentLine(); line != scrollLineIndex) UpdateView(line, false);
}

void ScrollList::UpdateView(int line, bool forceRender) {
    scrollLineIndex = line;
    const int startIndex = line * maxPerLine;
    const auto endIndex = [&] { return std::min(childCount, (line + totalCount) * maxPerLine); };

    // Items that left the window are freed first, so that ShowItem can reuse them before it
    // clones.
    std::erase_if(contains, [&](const auto& shown) {
        if (shown.first >= startIndex && shown.first < endIndex()) return false;
        shown.second->SetActive(false);
        outOfContains.push_back(shown.second);
        return true;
    });

    // Rendering an item may change the count.
    for (int index = startIndex; index < endIndex(); ++index) {
        const bool isNew = !contains.contains(index);
        if (isNew) contains[index] = ShowItem(index);
        if ((isNew || forceRender) && onItemRender) onItemRender(index, contains[index]);
    }
}

Node* ScrollList::ShowItem(int index) {
    if (outOfContains.empty()) outOfContains.push_back(item->Clone(content));
    const Ref<Node> node = outOfContains.front();
    outOfContains.erase(outOfContains.begin());

    node->SetName(std::to_string(index));
    node->SetLocalScale(Vec3(1));
    node->SetAnchors(kTopLeft, kTopLeft);
    node->SetSizeDelta(itemSize);
    // PositionOf gives the top left corner, but a node is placed by its pivot. A centred pivot on
    // a 100 by 100 item adds (50, -50).
    node->SetAnchoredPosition(PositionOf(index) + (node->Pivot() - kTopLeft) * itemSize);
    node->SetActive(true);
    return node;
}

}  // namespace Tarvok

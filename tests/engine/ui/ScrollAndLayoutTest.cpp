/*
 * Checks scrolling and layout by building small trees with round sizes, stepping frames and
 * comparing positions. The scroll tests read the vertical offset of the content, which is 0 at the
 * top and grows as the content moves up. The recycling test uses a cell that records what it was
 * bound to, and the layout tests compare nodes with sums of sizes, padding and spacing.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class NumberedCell : public Component, public ScrollCell {
public:
    // Is -1 while the cell is bound to nothing; ShownIndices leaves such cells out.
    int index = -1;
    int bindings = 0;

    void ScrollCellIndex(int shown) override {
        index = shown;
        ++bindings;
    }
    void ScrollCellReturn() override { index = -1; }
};
TARVOK_COMPONENT(NumberedCell)

class ScrollTest : public InterfaceTest {
protected:
    // Content of 3000 in a view of 500 gives resting offsets from 0 to 2500.
    void BuildList() {
        Build(R"([{name: List, size: [400, 500], Image: {}, Mask: {}, ScrollView: {}, children: [
            {name: Content, anchor: fill-top, pivot: top, size: [0, 3000], children: [
                {name: Row, anchor: fill, Image: {}, Button: {}}]}]}])");
    }
    float Offset() const { return Find("Content")->AnchoredPosition().y; }
    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (const NumberedCell* cell : m_root->GetComponentsInChildren<NumberedCell>())
            if (cell->index >= 0) indices.push_back(cell->index);
        std::ranges::sort(indices);
        return indices;
    }
};

TEST_F(ScrollTest, AFlickCoastsUntilItIsCaught) {
    BuildList();
    Get<Button>("Row")->onClick.Connect(m_root.Get(), [] { ADD_FAILURE() << "the drag clicked"; });
    Down({0, -100});
    // Five moves of 30 raise the content by 150. The sideways part of the drag is ignored.
    for (int step = 1; step <= 5; ++step) Move({step * 10, step * 30 - 100});
    EXPECT_EQ(Find("Content")->AnchoredPosition(), Vec2(0, 150));
    Up();
    Step(10);
    EXPECT_GT(Offset(), 300);
    Down({0, 0});
    const float caught = Offset();
    Step(10);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollTest, TheEdgesGiveAndSpringBack) {
    BuildList();
    // The finger pulls 400 past the top, but the content gives way by less than 250.
    Down({0, 200});
    Move({0, -200});
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    Up();
    Step(60);
    EXPECT_EQ(Offset(), 0);

    Get<ScrollView>("List")->SetNormalizedPosition({0, 0});
    EXPECT_EQ(Offset(), 2500);
    Find("Content")->SetSizeDelta({0, 200});
    Step(90);
    EXPECT_EQ(Offset(), 0) << "content shorter than the view rests at the top";
}

TEST_F(ScrollTest, TheWheelStopsAtTheEnd) {
    BuildList();
    Vec2 reported(-1);
    Get<ScrollView>("List")->onValueChanged.Connect(m_root.Get(), [&](Vec2 position) { reported = position; });
    Move({0, 0});
    Input::QueueWheel({0, -100});
    // The offset is checked in each frame, as an overshoot that came back later would not show at
    // the end.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_LE(Offset(), 2500);
    }
    EXPECT_NEAR(reported.y, 0, 1e-5);
}

TEST_F(ScrollTest, ARecyclingListHasCellsOnlyAroundTheView) {
    Build(R"([{name: List, size: [400, 300], RecyclingScrollView: {cell: Cell, spacing: [0, 10]}, children: [
        {name: Content}, {name: Cell, size: [400, 90], NumberedCell: {}}]}])");
    RecyclingScrollView& list = *Get<RecyclingScrollView>("List");
    list.TotalCount = 50;
    list.RefillCells(20);
    // A row takes 90 + 10 = 100, so the view of 300 shows 20 to 22, with one spare cell on either
    // side.
    EXPECT_THAT(ShownIndices(), ElementsAre(19, 20, 21, 22, 23));
    const Node* first = Find("Content")->Child(1);
    EXPECT_FLOAT_EQ(first->WorldRect().max.y, Find("List")->WorldRect().max.y);
    list.RefreshCells();
    EXPECT_EQ(first->GetComponent<NumberedCell>()->bindings, 2);

    list.SetNormalizedPosition({0, 1});
    Step();
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2, 3));
    // The rows end at 50 * 90 + 49 * 10 = 4990, so the list scrolls no further than 4690 and row
    // 49 stays at the bottom. The five children show that cells were reused.
    list.RefillCells(49);
    EXPECT_THAT(ShownIndices(), ElementsAre(45, 46, 47, 48, 49));
    EXPECT_EQ(Find("Content")->ChildCount(), 5);
    list.ClearCells();
    Step(2);
    EXPECT_THAT(ShownIndices(), testing::IsEmpty());
}

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, NestedGroupsSettleAroundWrappedTextInOneFrame) {
    Build(R"([{name: Column, size: [220, 0], pivot: top, ContentSizeFitter: {vertical: true},
        VerticalLayoutGroup: {padding: 10, spacing: 5, stretch: true}, children: [
            {name: Body, Text: {size: 50, wrap: true}, ContentSizeFitter: {vertical: true}},
            {name: Hidden, size: [10, 999], active: false},
            {name: Free, at: [7, 7], LayoutElement: {ignore: true}},
            {name: Row, size: [0, 40], HorizontalLayoutGroup: {spacing: 20}, children: [
                {name: Icon, size: [30, 30]}, {name: Price, LayoutElement: {width: 50, height: 20}}]}]}])");
    // The width inside the padding is 220 - 20 = 200, room for four characters of 50, so the six
    // wrap into two lines of 60.
    Get<Text>("Body")->SetText("一二三四五六");
    Step();
    EXPECT_FLOAT_EQ(Find("Column")->Size().y, 10 + 120 + 5 + 40 + 10);
    // The row's content is 30 + 20 + 50 = 100 wide and centred, so the middle of Icon is at -50 +
    // 15 = -35. Downwards it is 10 + 120 + 5 + 20 = 155.
    EXPECT_LT(glm::distance(Vec2(Find("Icon")->Position()), CanvasScaler::kCentre + Vec2(-35, -155)), 0.01f);
    EXPECT_FLOAT_EQ(Find("Price")->WorldRect().max.x, 540 + 50);
    EXPECT_EQ(Find("Free")->AnchoredPosition(), Vec2(7));
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    Build(R"([{name: Grid, size: [320, 0], pivot: top-left, ContentSizeFitter: {vertical: true},
        GridLayoutGroup: {cell: [100, 50], spacing: 10}, children: [{name: "C${n}", each: 5}]}])");
    // Three columns need 3 * 100 + 2 * 10 = 320, an exact fit, so five cells make two rows: 2 * 50
    // + 10 = 110.
    EXPECT_EQ(Find("Grid")->Size().y, 110);
    EXPECT_EQ(Find("C5")->LocalPosition(), Vec3(160, -85, 0));
}

}  // namespace
}  // namespace Tarvok

/*
 * Checks lists that show many entries with few nodes: a scroll list, a recycling view, two grids
 * and a carousel. Most tests build a 500 by 500 view, set the entry count, move the content and
 * then compare two things: which entries were rendered since the last look, and where an entry's
 * corner lies. Rendering runs through a shared recorder, and positions are looked up by node name,
 * so both rest on items being named after their index.
 */
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Layout.h"
#include "game/common/widgets/EnhancelScrollView.h"
#include "game/common/widgets/GridList.h"
#include "game/framework_layer/ScrollList.h"
#include "game/framework_layer/ScrollViewItem4Entity.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class ListsTest : public InterfaceTest {
protected:
    // The components are spliced into the description of the list node. The inactive item beside
    // the content is the 100 by 100 pattern that the lists refer to by name.
    void BuildList(const std::string& components) {
        Build("[{name: List, size: [500, 500], GraphicRect: {}, " + components + R"(, children: [
            {name: Viewport, anchor: fill, children: [{name: Content}, {name: item, active: false, size: [100, 100]}]}]}])");
    }
    ScrollList& BuildScrollList(const std::string& view, const std::string& fields, int count) {
        BuildList("ScrollView: {" + view + "}, ScrollList: {item: item, " + fields + "}");
        ScrollList& list = *Get<ScrollList>("List");
        // Set before the count, because giving the count already renders the first items.
        list.onItemRender = [this](int index, Node* item) { Record(item, index); };
        list.SetChildCount(count);
        return list;
    }
    void Record(Node* item, int index) {
        // The name has to be right by the time the callback runs.
        EXPECT_EQ(item->Name(), std::to_string(index));
        m_rendered.push_back(index);
    }
    UpdateListItemEvent Recorder() { return std::bind_front(&ListsTest::Record, this); }
    // Empties the record as it returns it, so each check sees only what was rendered since the one
    // before.
    std::vector<int> TakeRendered() { return std::exchange(m_rendered, {}); }

    void ScrollTo(Vec2 position) {
        // Stops movement left over from earlier, which could shift the position set next.
        Get<ScrollView>("List")->StopMovement();
        Find("Content")->SetAnchoredPosition(position);
        Step();
    }
    int ShownItems() const { return std::ranges::count_if(Find("Content")->Children(), &Node::IsActive); }
    // Of the item's top left corner, from that of the view.
    Vec2 CornerOf(int index) const {
        // Works only for an index that some item holds at the moment, since the node is found by
        // its name.
        const Rect area = Find("Content")->Require(std::to_string(index))->WorldRect();
        // The view is centred and 500 wide and high, so its top left corner is at (-250, 250) from
        // the canvas centre. Positions further down have a negative y.
        return Vec2(area.min.x, area.max.y) - CanvasScaler::kCentre - Vec2(-250, 250);
    }

    std::vector<int> m_rendered;
};

TEST_F(ListsTest, AScrollListReusesAScreenfulOfItems) {
    ScrollList& list = BuildScrollList("", "maxPerLine: 2, columuSpace: 20, horizontalAlign: Middle", 100);
    // Five lines fill the height and one more is kept ready: 6 * 2 = 12.
    EXPECT_EQ(TakeRendered().size(), 12u);
    // A line is 100 + 20 + 100 = 220 wide and starts at (500 - 220) / 2 = 140, so its second item
    // is at 260.
    EXPECT_EQ(CornerOf(3), Vec2(260, -100));

    ScrollTo({0, -40});
    ScrollTo({0, 150});
    EXPECT_THAT(TakeRendered(), ElementsAre(12, 13));
    EXPECT_EQ(CornerOf(12), Vec2(140, -450));

    list.BackBottom();
    EXPECT_EQ(CornerOf(99), Vec2(260, -400));
    // An index past the end is ignored; the two removals after it bring the count to 98.
    list.RemoveChild(100);
    list.RemoveChild(0);
    list.RemoveChild(0);
    EXPECT_EQ(list.ChildCount(), 98);
    // 98 items make 49 lines, one fewer than before, and the view moves along so that the last
    // line still touches its bottom.
    EXPECT_EQ(CornerOf(97), Vec2(260, -400));

    list.SetChildCount(3);
    EXPECT_EQ(ShownItems(), 3);
    EXPECT_EQ(Find("Content")->ChildCount(), 12);
}

TEST_F(ListsTest, ASidewaysScrollListKeepsItsMarginsAndRebuildsFromTheStart) {
    ScrollList& list = BuildScrollList("horizontal: true, vertical: false",
                                       "arrangement: Horizontal, verticalAlign: Bottom, columuSpace: 10, "
                                       "marginLeft: 5, marginRight: 7, marginBottom: 30",
                                       20);
    // Both margins, 20 items of 100 and the 19 gaps of 10 between them.
    EXPECT_EQ(Find("Content")->Size(), Vec2(5 + 7 + 2000 + 190, 500));
    ScrollTo({-340, 0});
    // 5 + 8 * 110 - 340 = 545, just beyond the right edge: this is the spare item. Upright, 500 -
    // 30 - 100 = 370.
    EXPECT_EQ(CornerOf(8), Vec2(545, -370));

    list.SetMaxPerLine(2);
    // With two to a column item 1 is the lower one of the first column, and the list is back at
    // its start.
    EXPECT_EQ(CornerOf(1), Vec2(5, -370));
    EXPECT_EQ(ShownItems(), 12);
}

TEST_F(ListsTest, ALineBelowAWideMarginStaysUntilItIsOutOfView) {
    BuildScrollList("", "marginTop: 60", 20);
    ScrollTo({0, 150});
    // The item spans 60 to 160, so at 150 its last 10 are still in view. Leaving out the margin
    // would drop it too early.
    EXPECT_EQ(CornerOf(0), Vec2(0, 90));
    EXPECT_EQ(CornerOf(5), Vec2(0, -410));
}

TEST_F(ListsTest, AScrollListWithoutContentIsInert) {
    Build("[{name: List, ScrollView: {}, ScrollList: {item: item}, children: [{name: item, size: 100}]}]");
    Get<ScrollList>("List")->SetChildCount(5);
    Get<ScrollList>("List")->BackBottom();
    EXPECT_EQ(Find("List")->ChildCount(), 1);
}

TEST_F(ListsTest, AnEntityCellIsNamedAfterItsPosition) {
    Build(R"([{name: List, size: [100, 150], RecyclingScrollView: {cell: Cell}, children: [{name: Content},
        {name: Cell, active: false, size: 100, LayoutElement: {}, ScrollViewItem4Entity: {Element: .}}]}])");
    Get<RecyclingScrollView>("List")->TotalCount = 20;
    Get<RecyclingScrollView>("List")->RefillCells(7);
    ASSERT_NE(Find("Index_7"), nullptr);
    // The dot in the pattern must lead to the copy's own element, not to that of the pattern.
    EXPECT_EQ(Get<ScrollViewItem4Entity>("Index_7")->Element.Get(), Get<LayoutElement>("Index_7"));
}

TEST_F(ListsTest, AVerticalGridMovesItsItemsToTheEntriesThatComeIntoView) {
    BuildList("ScrollView: {}, UIVertical: {}");
    UIVertical& grid = *Get<UIVertical>("List");
    grid.Init(100, 100, 4, 5);
    grid.SetOffset(10, 20);
    grid.InitList(101, Recorder());
    EXPECT_EQ(TakeRendered().size(), 28u);
    // 101 entries at four to a row need 26 rows of 100 with gaps of 20; the last row has no gap
    // after it.
    EXPECT_EQ(Find("Content")->Size().y, 26 * 120 - 20);

    ScrollTo({0, 130});
    EXPECT_THAT(TakeRendered(), ElementsAre(28, 29, 30, 31));
    // Entry 29 is the second in row 7: 7 * 120 - 130 = 710 down.
    EXPECT_EQ(CornerOf(29), Vec2(110, -710));

    grid.Refresh(30, Recorder());
    // 28 items cannot start later than 30 - 28 = 2 if they are all to hold an entry.
    EXPECT_EQ(TakeRendered().front(), 2);
    grid.InitList(3, Recorder());
    EXPECT_EQ(ShownItems(), 3);
    EXPECT_EQ(Find("Content")->ChildCount(), 28);
    grid.Refresh(0, Recorder());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Tarvok] 列表有问题！"));
}

TEST_F(ListsTest, AHorizontalGridFillsColumnsAndNeedsARow) {
    BuildList("ScrollView: {horizontal: true, vertical: false}, UIHorizontal: {}");
    UIHorizontal& grid = *Get<UIHorizontal>("List");
    grid.Init(100, 100, 5, 0);
    grid.InitList(50, Recorder());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Tarvok] 横纵不能为0！"));
    EXPECT_EQ(ShownItems(), 0);

    grid.Init(100, 100, 5, 2);
    grid.InitList(50, Recorder());
    ScrollTo({-100, 0});
    // Entries run down each column of two, so 15 is the lower one of column 7: 700 - 100 = 600
    // across.
    EXPECT_EQ(CornerOf(15), Vec2(600, -100));
}

TEST_F(ListsTest, ACarouselBringsAClickedItemToTheFrontOfItsCentre) {
    Build(R"([{name: Ring, EnhancelScrollView: {
            scrollViewItems: [Item0, Item1, Item2, Item3, Item4], horizontalTargetValue: 0.5, originHorizontalValue: 0.5,
            positionCurve: {keys: [[0, -1], [1, 1]], wrap: Loop}, scaleCurve: {keys: [[0, 0.5], [0.5, 1], [1, 0.5]], wrap: Loop}},
        children: [{name: "Item${i}", each: 5, size: 100, Image: {}, EnhanceItem: {}}]}])");
    EnhancelScrollView& ring = *EnhancelScrollView::GetInstance();
    EXPECT_EQ(ring.CenterItem(), Get<EnhanceItem>("Item2"));
    EXPECT_NEAR(Find("Item0")->LocalPosition().x, 400, 0.1f);

    Tap({400, 46});
    // Comes while the ring is still turning to the clicked item and must not change where it
    // stops.
    ring.OnBtnRightClick();
    Step(14);
    EXPECT_NEAR(Find("Item0")->LocalPosition().x, 0, 0.1f);
    // The last of the five siblings is drawn over the others.
    EXPECT_EQ(Find("Item0")->SiblingIndex(), 4);

    ring.OnBtnLeftClick();
    Step(6);
    // Item4 starts 200 to the right of the centre, so after six steps it is halfway.
    EXPECT_NEAR(Find("Item4")->LocalPosition().x, 100, 1);
    Step(8);
    EXPECT_NEAR(Find("Item4")->LocalScale().x, 1, 0.001f);
}

}  // namespace
}  // namespace Tarvok

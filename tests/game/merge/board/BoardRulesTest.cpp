/*
 * Checks the merge board's pure rules: cell layout, quick purchase, weighted drops and the pairs
 * shown as hint and lesson. Prices and random draws are passed in as functions, so each case fixes
 * them and can also see what the rule asked for.
 */
#include "game/merge/board/BoardRules.h"

#include <gtest/gtest.h>

#include <map>

namespace Tarvok::BoardRules {
namespace {

TEST(BoardRulesTest, RowsAreCentredAndFilledFromTheTop) {
    // Cells are 260 apart across and 266 down. Five cells make rows of 2, 2 and 1; nine make 4, 3
    // and 2.
    EXPECT_EQ(CellPositions(5), (std::vector<Vec2>{{-130, 226}, {130, 226}, {-130, -40}, {130, -40}, {0, -306}}));
    const std::vector<Vec2> nine = CellPositions(9);
    EXPECT_EQ(nine[0], Vec2(-390, 226));
    EXPECT_EQ(nine[4], Vec2(-260, -40));
    EXPECT_EQ(nine[8], Vec2(130, -306));
    for (int count = 3; count <= 13; ++count)
        EXPECT_EQ(std::ssize(CellPositions(count)), count >= 4 && count <= 12 ? count : 0);
}

TEST(BoardRulesTest, QuickPurchaseTakesTheLowestWeightedPrice) {
    // The candidates are up to four balls ending at level - 6, and each step up halves the price
    // for comparison. At level 20 that is 10, 19 / 2 = 9.5, 37 / 4 = 9.25 and 75 / 8 = 9.375, so
    // 13 wins. On a tie, as with 100 and 200 / 2, the lower ball is kept. prices.at throws if any
    // other ball is asked for.
    const struct {
        int ballLevel;
        std::map<int, double> prices;
        int expected;
    } cases[] = {
        {1, {}, -5},
        {6, {{0, 100}}, 0},
        {7, {{0, 100}, {1, 199}}, 1},
        {7, {{0, 100}, {1, 200}}, 0},
        {20, {{11, 10}, {12, 19}, {13, 37}, {14, 75}}, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickPurchaseBall(c.ballLevel, [&](int id) { return c.prices.at(id); }), c.expected) << c.ballLevel;
}

TEST(BoardRulesTest, EachDropIsDrawnAgainstTheWeightLeft) {
    const std::vector weights{50, 30, 20};
    std::vector<int> asked;
    // Hands out the prepared draws in turn and notes the range asked for each time; at throws if
    // there are more draws than expected.
    const auto pick = [&](std::vector<int> draws) {
        asked.clear();
        return PickDrop(weights, [&](int count) {
            asked.push_back(count);
            return draws.at(asked.size() - 1);
        });
    };
    // A draw equal to the weight still wins. Failing that, the weight is taken off the total, 100
    // to 50 to 20, before the next draw.
    EXPECT_EQ(pick({50}), 0u);
    EXPECT_EQ(pick({51, 30}), 1u);
    EXPECT_EQ(pick({99, 49, 19}), 2u);
    EXPECT_EQ(asked, (std::vector{100, 50, 20}));
    // With no weight at all a draw of 0 would match the first entry, so this case has to be caught
    // beforehand.
    EXPECT_EQ(PickDrop(std::vector{0, 0}, [](int) { return 0; }), std::nullopt);
}

TEST(BoardRulesTest, TheHintJoinsTheClosestTwinsOfTheHighestBallThatCanMerge) {
    using Pair = std::optional<std::pair<Vec2, Vec2>>;
    // With 50 kinds, 49 is the last and cannot merge. A higher pair wins over a closer lower one,
    // and of two equally close pairs the earlier is taken.
    const struct {
        std::vector<PlacedBall> balls;
        Pair expected;
    } cases[] = {
        {{{1, {0, 0}}, {2, {1, 0}}}, std::nullopt},
        {{{49, {0, 0}}, {49, {1, 0}}}, std::nullopt},
        {{{3, {0, 0}}, {1, {1, 0}}, {1, {2, 0}}, {7, {3, 0}}, {3, {9, 0}}}, {{{0, 0}, {9, 0}}}},
        {{{3, {0, 0}}, {3, {5, 0}}, {3, {7, 0}}, {3, {9, 0}}}, {{{5, 0}, {7, 0}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(HintedPair(c.balls, 50), c.expected);
}

TEST(BoardRulesTest, TheLessonJoinsNeighboursOfTheHighestBallThatHasThemElseTheHintsPair) {
    using Pair = std::optional<std::pair<Vec2, Vec2>>;
    const std::vector<Vec2> five = CellPositions(5);  // two rows of two over one cell in the middle
    const std::vector<Vec2> six = CellPositions(6);   // three rows of two
    // Neighbours share a row or a column. Diagonal cells do not count, nor do five[2] and five[4],
    // whose rows are offset by half a cell. In the third case only the 1s are neighbours, so they
    // beat the higher diagonal pairs.
    const struct {
        std::vector<PlacedBall> balls;
        Pair expected;
    } cases[] = {
        {{{3, five[0]}, {1, five[1]}, {1, five[2]}, {3, five[3]}}, {{five[0], five[3]}}},
        {{{3, five[0]}, {2, five[1]}, {1, five[2]}, {3, five[3]}, {1, five[4]}}, {{five[0], five[3]}}},
        {{{3, six[0]}, {2, six[1]}, {2, six[2]}, {3, six[3]}, {1, six[4]}, {1, six[5]}}, {{six[4], six[5]}}},
        {{{4, five[0]}, {1, five[1]}, {4, five[2]}, {1, five[3]}}, {{five[0], five[2]}}},
        {{{49, five[0]}, {49, five[1]}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LessonPair(c.balls, 50), c.expected);
}

}  // namespace
}  // namespace Tarvok::BoardRules

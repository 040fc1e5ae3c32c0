/*
 * Pins down what a finished stage pays, how prize rolls and eggs fall, and how a play time is
 * written. The stage cases are a table of outcome and expected prize run through
 * StageRewards::For, and the other tests probe the edges of ranges.
 */
#include "game/tower/screens/StageRewards.h"

#include <gtest/gtest.h>

#include <set>

#include "game/shell/rows/BallRows.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using StageRewardsTest = RunTest;

TEST_F(StageRewardsTest, EachModePaysByItsOwnRuleAndSkill) {
    using enum GameMode;
    using namespace BallSkillId;
    // Members left out of an outcome take their defaults. Found items and prizes are both listed
    // as gold, diamonds, eggs. In the endless prizes, 2 gold at an income of 10 and a factor of
    // 1.5 give 2 x 10 x 200 x 1.5 = 6000. A skill of 10 per cent makes 3 diamonds 3.3, paid as 4.
    // Gold found without any income is worth nothing, so the consolation of 1000 is paid.
    const struct {
        const char* what;
        StageOutcome outcome;
        StagePrize prize;
    } cases[] = {
        {"a low score", {Survival, 999}, {0, 1}},
        {"a high score", {Survival, 1000}, {0, 2}},
        {"the diamond skill", {Survival, 500, {}, kResultDiamond, 3}, {0, 4}},
        {"hard play ignores that skill", {Hard, 1000, {}, kResultDiamond, 3}, {0, 4}},
        {"endless prizes", {Time, 0, {2, 1, 4}, kNone, 0, 10, 1.5}, {6000, 3, 4}},
        {"the endless gold skill", {Time, 0, {2, 1}, kEndlessGold, 50, 10}, {6000, 3}},
        {"the endless diamond skill rounds up", {Time, 0, {0, 1}, kEndlessDiamond, 10, 10}, {0, 4}},
        {"nothing found", {Time, 0, {}, kEndlessGold, 50, 10, 2}, {200}},
        {"nothing found and no income", {Time, 0, {3}}, {1000}},
        {"an egg is not nothing", {Time, 0, {0, 0, 1}}, {0, 0, 1}},
        {"the prize level's gold skill", {Prize, 0, {3, 2}, kPrizeLevelGold, 25, 10, 2}, {150, 4}},
        {"the prize level's diamond skill", {Prize, 0, {3, 2}, kPrizeLevelDiamond, 30, 10}, {60, 6}},
        {"a prize level has no consolation", {Prize, 5000, {}, kResultDiamond, 3, 10}, {}},
    };
    for (const auto& [what, outcome, prize] : cases) EXPECT_EQ(StageRewards::For(outcome), prize) << what;
}

TEST_F(StageRewardsTest, RollsAndEggsKeepToTheirRanges) {
    EXPECT_EQ(StageRewards::EndlessPrizeFor(0.099f), EndlessPrize::Egg);
    // A roll on a boundary belongs to the range above it: 0.1 is already a diamond and 0.3 already
    // gold.
    EXPECT_EQ(StageRewards::EndlessPrizeFor(0.1f), EndlessPrize::Diamond);
    EXPECT_EQ(StageRewards::EndlessPrizeFor(0.3f), EndlessPrize::Gold);

    const std::pair<int, std::set<int>> cases[] = {{1, {0}}, {6, {0}}, {7, {0, 1}}, {10, {2, 3, 4}}};
    for (const auto& [ballLevel, expected] : cases) {
        std::set<int> hatched;
        // A hundred eggs must show every expected value at least once and no other, so both ends
        // of the range are checked.
        for (int egg = 0; egg < 100; ++egg) hatched.insert(StageRewards::HatchEgg(ballLevel));
        EXPECT_EQ(hatched, expected) << ballLevel;
    }
}

TEST(PlayClockTest, ShowsMinutesOnlyWhenThereAreSome) {
    // Fractions are cut and not rounded, so 59.999 never reads as 60.00. Minutes do not turn into
    // hours: 3725.5 is 62 x 60 + 5.5.
    const std::pair<double, const char*> cases[] = {
        {0, "00.00"}, {7.25, "07.25"}, {59.999, "59.99"}, {60, "1:00.00"}, {3725.5, "62:05.50"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PlayClockText(seconds), text);
}

}  // namespace
}  // namespace Tarvok

/*
 * Checks the rules that lay out a tower: its height, colours and sizes, obstacles and props, the
 * floor speeds of hard play and the score milestones. Most rules are plain functions checked
 * against worked values. Obstacles and speeds are drawn at random, so those tests repeat many
 * draws and check limits that must hold throughout.
 */
#include "game/tower/road/TowerRules.h"

#include "engine/core/Random.h"
#include "game/online/AnalyticsEvent.h"
#include "game/tower/SurvivalGame.h"
#include "game/tower/road/FloorSpeedCurve.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using namespace TowerRules;
using TowerRulesTest = RunTest;

TEST_F(TowerRulesTest, ALevelChoosesItsHeightRowAndBrick) {
    struct Case {
        int level, floors, hardFloors, row, brick;
    };
    // Survival has 64 + 2 x level floors up to 200, and hard play 262 + 2 x level up to 400. From
    // level 18 the row is 18 plus the level's remainder by 4, so 20 gives 18 and 69 gives 19.
    // Doubling the last level would overflow an int, so the limit has to act first.
    for (const Case& c : {Case{1, 66, 264, 1, 1}, Case{5, 74, 272, 5, 5}, Case{17, 98, 296, 17, 1},
                          Case{18, 100, 298, 20, 2}, Case{20, 104, 302, 18, 2}, Case{68, 200, 398, 18, 8},
                          Case{69, 200, 400, 19, 9}, Case{2'000'000'003, 200, 400, 21, 3}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(FloorCount(GameMode::Survival, c.level), c.floors);
        EXPECT_EQ(FloorCount(GameMode::Hard, c.level), c.hardFloors);
        EXPECT_EQ(LevelRowId(c.level), c.row);
        EXPECT_EQ(BrickIndex(c.level, 10), c.brick);
    }
}

TEST_F(TowerRulesTest, ColourAndSizeRunDownTheTower) {
    // Progress runs over the gaps between floors: 13 / 65 = 0.2, and the last floor, 65, gives
    // exactly 1.
    EXPECT_FLOAT_EQ(ColorProgress(GameMode::Survival, 13, 66), 0.2f);
    EXPECT_FLOAT_EQ(ColorProgress(GameMode::Hard, 65, 66), 1);
    // Endless play ignores its floor count and goes up for 200 floors and down for 200, so floor
    // 350 is at 50 / 200.
    for (const auto& [floor, progress] : {std::pair{50, 0.25f}, {200, 1}, {350, 0.25f}, {400, 0}})
        EXPECT_FLOAT_EQ(ColorProgress(GameMode::Time, floor, 20000), progress) << floor;
    // The scale climbs from 0.75 to 1.25 over 40 floors and falls back over the next 40: floor 70
    // gives 1.25 - 0.5 x 30 / 40.
    for (const auto& [floor, scale] : {std::pair{0, 0.75f}, {20, 1}, {40, 1.25f}, {70, 0.875f}, {80, 0.75f}})
        EXPECT_FLOAT_EQ(WaveScale(floor, 40), scale) << floor;
}

TEST_F(TowerRulesTest, EveryFloorHasAWayThrough) {
    int apart = 0;
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(std::ranges::count(DrawObstacleMask(8, 0, 0), true), 0);
        // Even at a chance of 100 one piece stays clear. Below 0.5 in the last argument a large
        // floor gets a second gap, but one of three pieces still keeps just one.
        EXPECT_EQ(std::ranges::count(DrawObstacleMask(8, 100, 0.5f), true), 7);
        EXPECT_EQ(std::ranges::count(DrawObstacleMask(3, 100, 0), true), 2);
        const ObstacleMask easy = DrawObstacleMask(10, 100, 0.49f);
        // The mask is searched as a row, so gaps in the first and last pieces count as apart.
        const bool gapsTouch = !std::ranges::search_n(easy, 2, false).empty();
        apart += std::ranges::count(easy, true) == 8 && !gapsTouch;
    }
    EXPECT_GE(apart, 199);
}

TEST_F(TowerRulesTest, PropsStandOnClearPiecesAndAreReachedInFront) {
    // Piece i is centred on i x 90 degrees, so the clear ones span 45 to 135 and 225 to 315. The
    // draw runs along these arcs laid end to end: 0.25 x 180 = 45 degrees in, at 90.
    const FloorCache floor{{.IsObs = 1}, {}, {.IsObs = 1}, {}};
    for (const auto& [draw, angle] : {std::pair{0.0f, 45.0f}, {0.25f, 90}, {0.75f, 270}, {1, 315}})
        EXPECT_FLOAT_EQ(ReadyRandomPos(floor, draw), angle) << draw;

    EXPECT_FLOAT_EQ(CurveTime(90, 8), 0.5f);
    EXPECT_FLOAT_EQ(CurveTime(22.5f, 8), 1);
    // Eight pieces are 45 degrees each, with 0.5 at a centre. 36 lies 9 before the centre at 45,
    // so 0.5 - 9 / 45 = 0.3.
    EXPECT_FLOAT_EQ(CurveTime(36, 8), 0.3f);
    EXPECT_FLOAT_EQ(CurveTime(-9, 8), 0.3f);
    // Piece sizes are whole degrees: 360 / 7 is taken as 51, which puts 51 exactly on a centre.
    EXPECT_FLOAT_EQ(CurveTime(51, 7), 0.5f);

    // The two angles must add up to within 10 degrees of 180, after full turns are taken off: 300
    // + 249 leaves 189, which passes, and 190 does not.
    EXPECT_TRUE(FacesBall(0, 175));
    EXPECT_FALSE(FacesBall(0, 165));
    EXPECT_TRUE(FacesBall(300, 249));
    EXPECT_FALSE(FacesBall(300, 250));
}

TEST_F(TowerRulesTest, HardPlayKeepsItsLimitsAndTurnsFloorsToMatchItsSpeed) {
    constexpr float kMostChange = 3;
    int reversals = 0;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        // Seeded before the curve is made, so a failing seed named in the trace gives the same
        // curve again.
        Random::Seed(seed);
        FloorSpeedCurve curve;
        ASSERT_EQ(std::abs(curve.Speed(0)), 60);
        ASSERT_GT(std::abs(curve.Speed(1)), 60);
        float gained = 0;
        for (int floor = 1; floor < 400; ++floor) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", floor " << floor);
            const float before = curve.Speed(floor - 1);
            const float speed = curve.Speed(floor);
            ASSERT_THAT(std::abs(speed), testing::AllOf(testing::Gt(60 - kMostChange), testing::Lt(180 + kMostChange)));
            ASSERT_NEAR(std::abs(speed), std::abs(before), kMostChange);
            reversals += speed * before < 0;
            // Turn is gained by the signed speed's distance from 60: a floor at 180 adds 120 x
            // 0.33 / 6.55, about 6.05, and one at 60 adds nothing. The sum gathers rounding over
            // 399 floors, hence the wider tolerance than for a single step.
            gained += (before - 60) * 0.33f / 6.55f;
            ASSERT_NEAR(curve.ExtraTurn(floor), -gained, 0.05f);
            ASSERT_NEAR(curve.ExtraStep(floor), curve.ExtraTurn(floor) - curve.ExtraTurn(floor - 1), 0.01f);
        }
    }
    EXPECT_GT(reversals, 20);
}

TEST_F(TowerRulesTest, ANewBestScoreReportsEachMilestoneOnce) {
    using enum AnalyticsEvent;
    // A milestone is reported when it lies above the old best and not above the new one, so
    // reaching 200 exactly counts, and one jump can report several in rising order.
    EXPECT_THAT(ScoreMilestones(199, 200), testing::ElementsAre(BestScore200));
    EXPECT_THAT(ScoreMilestones(500, 900), testing::IsEmpty());
    EXPECT_THAT(ScoreMilestones(1000, 6000), testing::ElementsAre(BestScore2000, BestScore3000, BestScore5000));
}

}  // namespace
}  // namespace Tarvok

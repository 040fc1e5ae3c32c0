/*
 * Pins the number rules behind the offline income, the saucer's reward and the selection carousel,
 * mostly at the values where a result changes.
 */
#include <gtest/gtest.h>

#include "game/merge/OfflineIncome.h"
#include "game/merge/dialogs/UFOForm.h"
#include "game/merge/selection/SelectionRules.h"

namespace Tarvok {
namespace {

using namespace SelectionRules;

TEST(DialogRules, OfflineGoldFallsByTheHour) {
    // The second number is the income in full seconds. Six minutes pay half, 360 * 0.5 = 180;
    // ninety pay 1800 for the first hour and 1800 * 0.3 = 540 for the rest. From 540 to 720
    // minutes only a hundredth is paid: 10800 * 0.01 = 108.
    const std::pair<int, double> secondsPaid[] = {{0, 0}, {6, 180}, {90, 2340}, {540, 4896}, {720, 5004}};
    for (const auto& [minutes, seconds] : secondsPaid)
        EXPECT_NEAR(OfflineGold(100, minutes), 100 * seconds, 0.1) << minutes;
}

TEST(DialogRules, TheSaucersCapsulesFollowTheBallLevel) {
    const std::pair<int, int> balls[] = {{1, 0}, {4, 1}, {5, 1}, {6, 2}, {8, 3}, {10, 3}, {12, 4}, {13, 5}, {20, 12}};
    for (const auto& [level, ball] : balls) EXPECT_EQ(UfoRewardBall(level), ball) << level;
}

TEST(DialogRules, TheCarouselTakesTheShorterWayRound) {
    EXPECT_EQ(ShortestOffset(2, 38, 40), -4);
    EXPECT_EQ(ShortestOffset(38, 2, 40), 4);
    // Both ways are 20 long here, and the direct difference decides the sign.
    EXPECT_EQ(ShortestOffset(0, 20, 40), 20);
    EXPECT_EQ(ShortestOffset(20, 0, 40), -20);
    EXPECT_EQ(Wrap(-1, 40), 39);
    EXPECT_EQ(Wrap(-40, 40), 0);
}

TEST(DialogRules, AFlickCarriesOnAsFarAsItWouldSlide) {
    EXPECT_EQ(FlickOffset(0, 4000, 150, 300), 0);
    // The slide is 3000² / (2 * 4000) = 1125 long, or 3.75 cells of 300, of which three whole ones
    // count.
    EXPECT_EQ(FlickOffset(3000, 4000, 0, 300), 3);
    EXPECT_EQ(FlickOffset(-3000, 4000, 100, 300), -4);
}

TEST(DialogRules, AFlingWeighsItsLastUnbrokenSteps) {
    EXPECT_EQ(FlingOffset({}), 0);
    // Exactly 40 is not enough; the result needs more and has the opposite sign to the movement.
    EXPECT_EQ(FlingOffset({{1, 40}, {2, 40}}), 0);
    EXPECT_EQ(FlingOffset({{1, 40}, {2, 40.1f}}), -1);
    EXPECT_EQ(FlingOffset({{1, -40}, {2, -40.1f}}), 1);
    // Step 2 is missing, so the 900 before the gap is left out.
    EXPECT_EQ(FlingOffset({{1, 900}, {3, 40}, {4, 10}}), 0);
}

}  // namespace
}  // namespace Tarvok

/*
 * Pins the wheel's arithmetic with plain numbers: table angle, landing position, easing and
 * countdown text.
 */
#include "game/features/wheel/WheelRules.h"

#include <gtest/gtest.h>

namespace Tarvok::WheelRules {
namespace {

TEST(WheelRules, TheTableTurnsClockwiseBySlots) {
    // Eight slots are 45 degrees each, so one slot further on takes 7.5 to -37.5.
    EXPECT_FLOAT_EQ(TableAngle(0.5f, 8), 7.5f);
    EXPECT_FLOAT_EQ(TableAngle(1.5f, 8), -37.5f);
}

TEST(WheelRules, TheLandingIsInTheSlotAndTwoToThreeTurnsAhead) {
    for (const float position : {0.0f, 3.05f, 3.5f, 7.99f})
        for (int slot = 0; slot < 8; ++slot)
            for (const float depth : {0.1f, 0.98f}) {
                const float landing = LandingPosition(position, slot, depth, 8);
                EXPECT_EQ(SlotAt(landing, 8), slot);
                // 16 and 24 are two and three turns of eight slots. Excluding 24 leaves one
                // possible turn for each slot.
                EXPECT_GE(landing - position, 16);
                EXPECT_LT(landing - position, 24);
            }
}

TEST(WheelRules, EasingStopsOnTheTargetInsteadOfPassingIt) {
    // At 20 a second, a step of 0.1 would carry on by 2 and overshoot the 0.1 that is left.
    float velocity = 20;
    EXPECT_EQ(SmoothDamp(15.9f, 16, velocity, 1, 20, 0.1f), 16);
    EXPECT_EQ(velocity, 0);
}

TEST(WheelRules, TheCountdownHasTwoDigitsAPlace) {
    EXPECT_EQ(CountdownText(21599), "05:59:59");
    EXPECT_EQ(CountdownText(61), "00:01:01");
}

}  // namespace
}  // namespace Tarvok::WheelRules

/*
 * Checks small helpers for texts, weighted choice, dates, stored arrays and delayed actions,
 * mostly by one call and its exact result. Chance and time are made repeatable by seeding the
 * generator and by setting the clock. The tests of stored arrays and data nodes build on the order
 * of their calls, as each read depends on what was written before it.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "framework/DataNodeComponent.h"
#include "framework/Framework.h"
#include "game/common/GameUtility.h"
#include "game/common/MathUtils.h"
#include "game/common/PlayerPrefsExtension.h"
#include "game/common/StringUtils.h"
#include "game/common/WeightRandomUtility.h"
#include "game/online/TimeUtils.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using GameUtilityTest = RunTest;
using PlayerPrefsExtensionTest = RunTest;
using TimeUtilsTest = RunTest;
using WeightRandomUtilityTest = RunTest;

TEST(StringUtils, FormatsAndTakesApartTexts) {
    EXPECT_EQ(StringUtils::SpecialCharacters("a\\nb\\u3000c"), "a\nb　c");
    // 90125 is 25 * 3600 + 2 * 60 + 5. The hours run on past 24 instead of turning into days.
    EXPECT_EQ(StringUtils::GetHourAndMinAndSec(90125), "25:02:05");
    EXPECT_EQ(StringUtils::GetHourAndMinAndSec(-5), "00:00:00");
    EXPECT_EQ(StringUtils::GetNumbers("[Entity -12]"), -12);
    EXPECT_THROW(StringUtils::GetNumbers("Entity"), std::invalid_argument);
    // White space is skipped and the digits are paired across it: 0a, Ff and a lone 7 give 10, 255
    // and 7.
    EXPECT_THAT(StringUtils::Str_change_byte("0a F\nf 7").value(), ElementsAre(10, 255, 7));
    EXPECT_FALSE(StringUtils::Str_change_byte("0g"));
    EXPECT_THAT(ControlUtils::GetStrList(",3,,4,"), ElementsAre("3", "4"));
    EXPECT_EQ(StringExt::RemoveWhitespace(" 小　球\t"), "小球");
    // The leading slash of the first part is kept, those of later parts merge into one separator,
    // and backslashes are turned.
    EXPECT_EQ(PathExtension::Combine({"/a/", "/b", "c\\d", "/e"}), "/a/b/c/d/e");
}

TEST_F(WeightRandomUtilityTest, ChoosesInProportionToTheWeights) {
    Random::Seed(1);
    int hits[3] = {};
    for (int draw = 0; draw < 4000; ++draw) ++hits[WeightRandomUtility::WeightRandom(std::vector{0, 3, 1})];
    EXPECT_EQ(hits[0], 0);
    // Weight 3 of a total of 4 makes 4000 * 3 / 4 = 3000 expected hits. The standard deviation is
    // about 27, so the margin is over four of them.
    EXPECT_NEAR(hits[1], 3000, 120);

    EXPECT_EQ(WeightRandomUtility::WeightRandom(std::vector{0, 0}), -1);
    EXPECT_EQ(WeightRandomUtility::WeightRandom(std::vector<float>{}), -1);
    // The result is the index, 1, and not the item, 6.
    EXPECT_EQ(WeightRandomUtility::WeightRandom(std::vector{5, 6}, [](int item) { return item == 6 ? 0.5f : 0.0f; }),
              1);
    EXPECT_EQ(MathUtils::GetRandNumber(3, 3), 2);
}

TEST_F(TimeUtilsTest, ServerDatesCountFromEightInTheMorning) {
    EXPECT_EQ(TimeUtils::GetTime("86400"), DateTime(1970, 1, 2, 8));
    EXPECT_THROW(TimeUtils::GetTime("1.5"), std::invalid_argument);
    // In UTC this moment is 16:00 on 31 December 2018; eight hours more make it midnight of the
    // new year.
    EXPECT_EQ(GMTimeUtils::GetShowTime(1546272000, 1), "2019.1.1");
    EXPECT_EQ(GMTimeUtils::GetShowTime(1546272000, 2), "");
    // The fraction is cut off; rounding would reach the next month.
    EXPECT_EQ(GMTimeUtils::GetConvertIntDateTime("2019-11-30 23:59:59.900"), DateTime(2019, 11, 30, 23, 59, 59));
    EXPECT_EQ(GMTimeUtils::GetConvertIntDateTime("soon"), DateTime());

    GMTimeUtils::SetCurrentNetTime(DateTime(2019, 12, 1, 0, 0, 1));
    // Two seconds apart but on different days, while the next pair is almost 24 hours apart on one
    // day: the calendar date decides, not the distance.
    EXPECT_FALSE(GMTimeUtils::IsToday(DateTime(2019, 11, 30, 23, 59, 59)));
    EXPECT_TRUE(GMTimeUtils::IsToday(DateTime(2019, 12, 1, 23, 59, 59)));
}

TEST_F(TimeUtilsTest, DeviceTimeReadsBackAsASpan) {
    Clock::SetDate(1546272000);
    const std::string start = GMTimeUtils::CurrentTime();
    Clock::Skip(1.25);
    EXPECT_EQ(GMTimeUtils::GetTimeSpan(start), 1250);
    // Spans are in milliseconds, so the seconds of the clock are multiplied by 1000 here.
    EXPECT_EQ(GMTimeUtils::GetTimeSpan(1546272000e3), 1250);
}

TEST_F(PlayerPrefsExtensionTest, DefaultsApplyOnlyToAKeyThatIsAbsent) {
    using namespace PlayerPrefsExtension;
    EXPECT_THAT(GetIntArrayDefaultInts("cells", {1, 2, 3}, 2), ElementsAre(1, 2));
    EXPECT_TRUE(SetIntArray("cells", {3, 0, 12}));
    EXPECT_EQ(Preferences().GetString("cells"), "3|0|12");
    EXPECT_THAT(GetIntArray("cells", 9, 1), ElementsAre(3, 0, 12));
    EXPECT_FALSE(SetIntArray("cells", {}));
    // Storing an empty array returned false, yet the key now exists, so the default 9 is not used.
    EXPECT_THAT(GetIntArray("cells", 9, 1), ElementsAre());

    EXPECT_FALSE(SetStringArray("balls", {}));
    // After an empty string array the default does apply, as a single element that is not split at
    // its bar.
    EXPECT_THAT(GetStringArray("balls", "0|0", 1), ElementsAre("0|0"));
}

TEST_F(GameUtilityTest, AnActionWaitsUntilItsDataNodeIsTrue) {
    const Object owner;
    int runs = 0;
    Routine::Start(&owner, GameUtility::WaitBoolRunAction("ready", [&] { ++runs; }));
    // The node does not exist yet during this step; its absence counts as not ready, not as a
    // failure.
    Step();
    Framework::DataNode().SetData("ready", false);
    Step();
    EXPECT_EQ(runs, 0);
    Framework::DataNode().SetData("ready", true);
    Step(2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Tarvok

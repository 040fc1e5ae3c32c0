/*
 * Pins down how large amounts turn into short texts and back, mostly by tables of value and
 * expected text. From aa at 1e30, each further two-letter suffix is worth a thousand times more,
 * so ab is 1e33 and ba, 26 steps on, is 1e108.
 */
#include "game/common/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarvok {
namespace {

using namespace MathUtils;

TEST(MathUtils, ShowsOneOrTwoGroupsAndASuffix) {
    // Digits are cut, not rounded: 999.9 gives 999. Two groups keep up to six digits, so 1234567
    // is 1,234K, and one group keeps three, so it is 1M. Infinity reads as the largest double,
    // about 1.79769e308, and NaN as zero.
    const struct {
        double value;
        const char *twoGroups, *oneGroup;
    } cases[] = {
        {0, "0", "0"},
        {1e-7, "0", "0"},
        {-0.5, "0", "0"},
        {999.9, "999", "999"},
        {1000, "1,000", "1K"},
        {123456, "123,456", "123K"},
        {1234567, "1,234K", "1M"},
        {-123456, "-123,456", "-123K"},
        {1.5e12, "1,500B", "1T"},
        {123456789012345678.0, "123,456T", "123P"},
        {1e30, "1,000S", "1aa"},
        {1.5e33, "1,500aa", "1ab"},
        {1e108, "1,000az", "1ba"},
        {std::nan(""), "0", "0"},
        {std::numeric_limits<double>::infinity(), "179,769dn", "179do"},
    };
    for (const auto& [value, twoGroups, oneGroup] : cases) {
        EXPECT_EQ(GetFormattedData(value, 2), twoGroups);
        EXPECT_EQ(GetFormattedData(value, 1), oneGroup);
    }
    EXPECT_EQ(GetFormattedData("12345678", 2), "12,345K");
    EXPECT_EQ(GetFormattedData("1.5E+20", 2), "150,000P");
}

TEST(MathUtils, PlainDigitsKeepFifteenSignificantDigitsAndReadBack) {
    EXPECT_EQ(ScientificNotation(1234.5), "1234");
    EXPECT_EQ(ScientificNotation(123456789012345678.0), "123456789012346000");
    EXPECT_EQ(ScientificNotation(ScientificNotation(2.5e200)), 2.5e200);
    // At fifteen digits the largest double rounds up to 1.79769313486232e308, beyond the range of
    // the type, so equality cannot be asked for here.
    EXPECT_GT(ScientificNotation(ScientificNotation(std::numeric_limits<double>::max())), 1e308);
}

TEST(MathUtils, ReadsAmountsExactly) {
    const std::pair<const char*, double> cases[] = {
        {"1234", 1234},   {"1.5", 1.5},     {"12.55", 12.55},    {"-25000", -25000}, {"2M", 2e6},
        {"1.5T", 1.5e12}, {"9.4E", 9.4e18}, {"1.5E+20", 1.5e20}, {"1E-07", 1e-7},    {"3aa", 3e30},
        {"7ad", 7e39},    {"2ba", 2e108},   {"1,234K", 1234e3},
    };
    for (const auto& [text, amount] : cases) EXPECT_EQ(ScientificNotation(text), amount) << text;
    // The last text has a well-formed suffix, but by the same steps zz would be 1e2055, which no
    // double holds.
    for (const char* text : {"", "K", "aa", "1abc", "nan", "1.2.3", "1zz"})
        EXPECT_THROW(ScientificNotation(text), std::invalid_argument) << text;

    EXPECT_EQ(UnitToDouble("1.5T"), 1.5e12);
    EXPECT_EQ(UnitToDouble("15"), 15);
    EXPECT_THROW(UnitToDouble("3aa"), std::invalid_argument);
}

// Unlike the grouped form this one rounds: 12345 with two digits is 12.35K. A whole result drops
// its decimals, others are padded, as in 1.50K.
TEST(MathUtils, ShowsShortDecimals) {
    const struct {
        double value;
        int digit;
        const char* text;
    } cases[] = {
        {999, 1, "999"},      {1000, 1, "1K"},   {1500, 1, "1.5K"},    {1500, 2, "1.50K"},      {12345, 2, "12.35K"},
        {1234567, 1, "1.2M"}, {1e15, 1, "1P"},   {1.5e33, 1, "1.5ab"}, {2.25e60, 3, "2.250ak"}, {100, 5, "100"},
        {1500, 5, "1500"},    {12.5, 1, "12.5"}, {1e-7, 1, "0"},       {-1500, 1, "-1.5K"},
    };
    for (const auto& [value, digit, text] : cases) EXPECT_EQ(DoubleToUnit(value, digit), text);
    EXPECT_EQ(StringToUnit("67.7P", 1), "67.7P");
}

}  // namespace
}  // namespace Tarvok

/*
 * Checks the calculator's sums digit by digit through the lines it logs, and what it leaves behind
 * when a rate can not be read.
 */
#include <gmock/gmock.h>

#include "chance/GrowChanceExpectationCalculater.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace Tarvok {
namespace {

TEST(Chance, LogsTheExactExpectationAndItsReciprocal) {
    // The expectation adds up each try's number times the chance that the first success falls
    // there. For the second row that is 1*0.1 + 2*0.9*0.1 + 3*0.81*0.1 = 0.523. In the fourth the
    // rate climbs from 0.25 to 0.75 and then past 1, which gives 0.25 + 1.125 + 0.5625 = 1.9375.
    // An expectation of 0 has 0 logged as its reciprocal.
    const struct {
        const char *grow, *min, *max;
        uint32_t tries;
        std::string expectation, reciprocal;
    } cases[] = {
        {"0", "1", "1", 100, "1", "1"},
        {"0", "0.1", "0.1", 3, "0.523", "1.9120458891013384321223709369"},
        {"0", "0.1", "0.1", 2000, "9.9999999999999999999999999999", "0.1"},
        {".5", " 0.25", "2", 100, "1.9375", "0.516129032258064516129032258"},
        {"0.4", "0.2", "0.5", 2, "1", "1"},
        {"-0.25", "0.5", "1", 2, "0.75", "1.3333333333333333333333333333"},
        {"0", "0", "1", 100, "0", "0"},
        {"0.1", "0.1", "1", 0, "0", "0"},
    };
    const Tarvok::Run run;
    std::vector<std::string> log;
    Log::SetHandler([&](LogType, const std::string& line) { log.push_back(line); });
    for (const auto& each : cases) {
        log.clear();
        GrowChanceExpectationCalculater calculator{each.grow, each.min, each.max, each.tries};
        EXPECT_TRUE(calculator.CalculateExpectation());
        EXPECT_THAT(log, testing::ElementsAre("期望次数:" + each.expectation, "期望概率:" + each.reciprocal));
    }
}

TEST(Chance, StopsAtTheFirstRateThatIsNoNumber) {
    for (const char* text : {"", ".", "1.2.3", "1e-2", "--1", "1 2"}) {
        GrowChanceExpectationCalculater calculator{"0.5", text, "1"};
        // The 7s show how far the reading came: the growth is read, the bad minimum becomes 0 and
        // the maximum keeps its 7.
        calculator.MinRate = calculator.MaxRate = 7;
        EXPECT_FALSE(calculator.CalculateExpectation()) << text;
        EXPECT_EQ(calculator.GrowRate.Text() + " " + calculator.MinRate.Text() + " " + calculator.MaxRate.Text(),
                  "0.5 0 7");
    }
}

}  // namespace
}  // namespace Tarvok

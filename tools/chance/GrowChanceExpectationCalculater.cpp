/*
 * Parses three rates held as text, sums n times the probability that try n is the first to
 * succeed, and logs the sum and its reciprocal.
 */
#include "chance/GrowChanceExpectationCalculater.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tarvok {
namespace {

bool ParseInto(Decimal& rate, std::string_view text) {
    const std::optional<Decimal> parsed = Decimal::Parse(text);
    rate = parsed.value_or(0);
    return parsed.has_value();
}

}  // namespace

bool GrowChanceExpectationCalculater::CalculateExpectation() {
    if (!ParseInto(GrowRate, SGrowRate) || !ParseInto(MinRate, SMinRate) || !ParseInto(MaxRate, SMaxRate)) return false;
    const Decimal certain = 1;
    // A chance above 1 would turn the share of runs still failing negative.
    MaxRate = std::min(MaxRate, certain);

    Expectation = 0;
    Decimal allFailed = certain;
    for (long failures = 0; failures < MaxCaculateTimes; ++failures) {
        const Decimal chance = std::min(MinRate + GrowRate * failures, MaxRate);
        // With MIN 0.5, GROW 0.5 and MAX 1 this adds 0.5 * 1, then 0.5 * 1 * 2, which makes 1.5.
        Expectation = Expectation + allFailed * chance * (failures + 1);
        if (!(chance < certain)) break;
        allFailed = allFailed * (certain - chance);
    }

    SExpectation = Expectation.Text();
    Log::Info("期望次数:{}", SExpectation);
    Log::Info("期望概率:{}", Expectation.Reciprocal().Text());
    return true;
}

}  // namespace Tarvok

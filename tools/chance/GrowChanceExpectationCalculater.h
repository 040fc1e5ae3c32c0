#pragma once

#include <cstdint>
#include <string>

#include "chance/Decimal.h"

namespace Tarvok {

// How many tries the first success takes on average, when the chance grows by a step after every failure.
struct GrowChanceExpectationCalculater {
    // Logs the expectation and its reciprocal. False, with no result, when a rate is not a decimal number.
    bool CalculateExpectation();

    std::string SGrowRate, SMinRate, SMaxRate;
    uint32_t MaxCaculateTimes = 1000;  // later tries are left out of the sum

    Decimal GrowRate, MinRate, MaxRate;
    Decimal Expectation;
    std::string SExpectation;
};

}  // namespace Tarvok

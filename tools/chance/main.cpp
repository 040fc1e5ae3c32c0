/*
 * Takes the rates from the command line, runs the calculator once and prints its log messages; a
 * standard exception ends the program with its reason on standard error and a failure status.
 */
#include <cstdlib>
#include <iostream>

#include "chance/GrowChanceExpectationCalculater.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

int main(int count, char** arguments) try {
    using namespace Tarvok;
    // The program's own name counts too, so three rates make four arguments.
    if (count != 4 && count != 5) throw std::invalid_argument("give the rates GROW MIN MAX, and optionally MOST_TRIES");

    const Run run;
    // Set before the calculation, whose results reach the output only through the log.
    Log::SetHandler([](LogType, const std::string& message) { std::cout << message << '\n'; });
    GrowChanceExpectationCalculater calculator;
    calculator.SGrowRate = arguments[1];
    calculator.SMinRate = arguments[2];
    calculator.SMaxRate = arguments[3];
    if (count == 5) calculator.MaxCaculateTimes = RequireNumber<uint32_t>(arguments[4]);
    if (!calculator.CalculateExpectation()) throw std::invalid_argument("a rate is a decimal number, such as 0.05");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tarvok-chance: " << error.what() << '\n';
    return EXIT_FAILURE;
}

#pragma once

#include <span>
#include <string>
#include <string_view>

// Amounts as doubles, as plain digits and as short texts with a suffix: K, M, B, T, P, E, Z, Y, S, aa, ab, ...
// A text that holds no number throws std::invalid_argument.
namespace Tarvok::MathUtils {

// The leading groups of three digits and a suffix: 1234567 is "1M" with `digit` 1 and "1,234K" with 2.
std::string GetFormattedData(double value, int digit);
std::string GetFormattedData(std::string_view value, int digit);

// The plain digits of the integer part, to 15 significant digits.
std::string ScientificNotation(double value);
// The amount written in a display, a table or a save.
double ScientificNotation(std::string_view value);

// A decimal with 1 to 3 places and a suffix: 1500 is "1.5K" with `digit` 1.
std::string DoubleToUnit(double value, int digit);
std::string StringToUnit(std::string_view value, int digit);
// As ScientificNotation, for the one-letter suffixes only.
double UnitToDouble(std::string_view valueStr);

// A random integer in [iMin, iMax); iMax - 1 when the two are equal.
int GetRandNumber(int iMin, int iMax);
// Both throw std::invalid_argument when there are no values.
int GetMaxValue(std::span<const int> values);
int GetMinValue(std::span<const int> values);

}  // namespace Tarvok::MathUtils

/*
 * Turns amounts into short texts and back, counting digits in groups of three that a suffix stands
 * for. Doubles are first printed to a fixed number of significant digits, and the cutting and
 * rounding is then done on those decimal digits. Suffix and GroupsOf must change together, since a
 * text written with one is read with the other. Reading a text as a double goes through
 * ScientificNotation, which also rejects bad input.
 */
#include "game/common/MathUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Tarvok::MathUtils {
namespace {

constexpr std::string_view m_showUnit = "KMBTPEZYS";
constexpr std::string_view m_showUnit1 = "abcdefghijklmnopqrstuvwxyz";
constexpr size_t kGroupSize = 3;
constexpr int kDoubleDigits = 15;
// DoubleToUnit shows up to three whole digits and three decimals, so seven leave at least one
// digit to round by.
constexpr int kFloatDigits = 7;
// The largest amount whose 15 digits still read back as a double.
constexpr double kLargestAmount = 1.79769313486231e308;

// The suffix that stands for `groups` dropped groups of three digits.
std::string Suffix(size_t groups) {
    if (groups == 0) return {};
    if (groups <= m_showUnit.size()) return {m_showUnit[groups - 1]};
    // After the nine single letters come pairs, counted in base 26: 10 groups give pair 0, "aa",
    // and 36 groups give pair 26, "ba".
    const size_t pair = groups - 1 - m_showUnit.size();
    return {m_showUnit1[pair / m_showUnit1.size() % m_showUnit1.size()], m_showUnit1[pair % m_showUnit1.size()]};
}

// An unknown letter counts as the first of its alphabet, so a lone "x" reads like K.
size_t PositionOrZero(std::string_view letters, char letter) {
    const size_t position = letters.find(letter);
    return position == std::string_view::npos ? 0 : position;
}

size_t GroupsOf(std::string_view suffix) {
    if (suffix.empty()) return 0;
    if (suffix.size() == 1) return PositionOrZero(m_showUnit, suffix[0]) + 1;
    // Reverses the pairs of Suffix: "ab" is 26 * 0 + 1 + 9 + 1 = 11 groups.
    return m_showUnit1.size() * PositionOrZero(m_showUnit1, suffix[0]) + PositionOrZero(m_showUnit1, suffix[1]) +
           m_showUnit.size() + 1;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The letters at the end of the text.
std::string_view SuffixOf(std::string_view text) {
    // The search runs backwards, and base() turns its result into the forward position where the
    // trailing letters start.
    return {std::find_if_not(text.rbegin(), text.rend(), IsLetter).base(), text.end()};
}

[[noreturn]] void ThrowNotAnAmount(std::string_view text) {
    throw std::invalid_argument(fmt::format("'{}' is not an amount.", text));
}

std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be read to its very end, so "12x" gives nothing, and neither does a number too
    // large for a double.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The value to `precision` significant digits, as those digits and the decimal exponent of the first.
std::pair<std::string, int> SignificantDigits(double value, int precision) {
    // The value must not be negative, as a sign would shift the digits. 1234.5 to seven digits
    // prints as 1.234500e+03, which gives "1234500" and 3.
    const std::string text = fmt::format("{:.{}e}", value, precision - 1);
    const size_t mark = text.find('e');
    return {text[0] + text.substr(2, mark - 2), std::stoi(text.substr(mark + 1))};
}

double WithinRange(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -kLargestAmount, kLargestAmount);
}

std::string Grouped(std::string_view digits, int digit) {
    if (digits.size() <= kGroupSize) return std::string(digits);
    // The lead has one to three digits, never none: six digits give (6 - 1) % 3 + 1 = 3.
    const size_t lead = (digits.size() - 1) % kGroupSize + 1;
    const size_t shown = digit == 1 ? lead : lead + kGroupSize;
    std::string text(digits.substr(0, lead));
    if (digit != 1) text.append(",").append(digits.substr(lead, kGroupSize));
    // The remaining digits are cut, not rounded: "1999" with `digit` 1 is "1K".
    return text + Suffix((digits.size() - shown) / kGroupSize);
}

// Drops the last `count` digits of a number, with halves going up.
long long RoundOff(long long number, int count) {
    const auto unit = std::llround(std::pow(10, count));
    return (number + unit / 2) / unit;
}

void RequireValues(std::span<const int> values) {
    // The standard max and min have no defined result for an empty range.
    if (values.empty()) throw std::invalid_argument("There are no values to choose from.");
}

}  // namespace

std::string GetFormattedData(double value, int digit) {
    const std::string digits = ScientificNotation(value);
    // The sign is taken off first, or it would count as a digit in the grouping.
    return digits[0] == '-' ? "-" + Grouped(digits.substr(1), digit) : Grouped(digits, digit);
}

std::string GetFormattedData(std::string_view value, int digit) {
    const bool isDigits = value.find_first_not_of("0123456789") == std::string_view::npos;
    // Plain digits never become a double, so a text of more than 15 digits is grouped exactly.
    // Short texts such as "5K" come back unchanged.
    if (isDigits || value.size() <= kGroupSize) return Grouped(value, digit);
    return GetFormattedData(ScientificNotation(value), digit);
}

std::string ScientificNotation(double value) {
    auto [digits, exponent] = SignificantDigits(std::abs(WithinRange(value)), kDoubleDigits);
    // An amount between -1 and 1 has no integer part and loses its sign too: -0.5 gives "0".
    if (exponent < 0) return "0";
    // Cuts the fraction off or pads with zeros: exponent 3 keeps four digits, so 1234.5 gives
    // "1234".
    digits.resize(static_cast<size_t>(exponent) + 1, '0');
    return value < 0 ? "-" + digits : digits;
}

double ScientificNotation(std::string_view value) {
    const std::string_view suffix = SuffixOf(value);
    std::string number(value.substr(0, value.size() - suffix.size()));
    std::erase(number, ',');
    // Read as an exponent, the suffix gives the double nearest to the amount; multiplying would round twice.
    if (!suffix.empty()) number += fmt::format("e{}", kGroupSize * GroupsOf(suffix));
    // "1,234K" arrives here as "1234e3" and gives 1234000.
    const std::optional<double> amount = ReadNumber(number);
    if (!amount || suffix.size() > 2) ThrowNotAnAmount(value);
    return *amount;
}

std::string DoubleToUnit(double value, int digit) {
    value = WithinRange(value);
    if (value <= -1) return "-" + DoubleToUnit(-value, digit);
    if (value < 1) return "0";

    const auto [digits, exponent] = SignificantDigits(value, kFloatDigits);
    const std::string suffix = Suffix(static_cast<size_t>(exponent) / kGroupSize);
    const int wholeDigits = exponent % static_cast<int>(kGroupSize) + 1;
    // An amount with no fraction in its unit shows no decimals, whatever `digit` says: 2000 is
    // "2K".
    if (digits.find_first_not_of('0', wholeDigits) == std::string::npos) return digits.substr(0, wholeDigits) + suffix;
    // For other counts of places the value appears without a suffix, to 15 significant digits.
    if (digit < 1 || digit > 3) return fmt::format("{:.{}G}", value, kDoubleDigits);

    // 1234567 with `digit` 2 drops 7 - 1 - 2 = 4 digits, which leaves 123. The point then goes in
    // before the last two: "1.23M".
    std::string text = std::to_string(RoundOff(std::stoll(digits), kFloatDigits - wholeDigits - digit));
    return text.insert(text.size() - digit, ".") + suffix;
}

std::string StringToUnit(std::string_view value, int digit) {
    return DoubleToUnit(ScientificNotation(value), digit);
}

double UnitToDouble(std::string_view valueStr) {
    const std::string_view suffix = SuffixOf(valueStr);
    // An empty suffix is found at position 0, so plain numbers pass. Case matters here: "k" is
    // refused, though ScientificNotation reads it as K.
    if (suffix.size() > 1 || m_showUnit.find(suffix) == std::string_view::npos) ThrowNotAnAmount(valueStr);
    return ScientificNotation(valueStr);
}

int GetRandNumber(int iMin, int iMax) {
    const int number = Random::Range(iMin, iMax);
    return number == iMax ? iMax - 1 : number;
}

int GetMaxValue(std::span<const int> values) {
    RequireValues(values);
    return std::ranges::max(values);
}

int GetMinValue(std::span<const int> values) {
    RequireValues(values);
    return std::ranges::min(values);
}

}  // namespace Tarvok::MathUtils

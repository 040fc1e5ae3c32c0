/*
 * Keeps a decimal number as a whole number of units and a count of places, so parsing and adding
 * are exact. Digits are cut off, never rounded, in Reciprocal and Text.
 */
#include "chance/Decimal.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

}  // namespace

// "-1.25" gives -125 units at 2 places. A second point or any other character gives nullopt.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);

    const size_t point = std::min(text.find('.'), text.size());
    const std::string digits = std::string(text).erase(point, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // The base is given because GMP would otherwise read a leading zero as octal: "0.10" becomes
    // "010".
    return Decimal(mpz_class(digits, 10) * (isNegative ? -1 : 1), digits.size() - point);
}

Decimal Decimal::operator+(const Decimal& other) const {
    const unsigned long places = std::max(m_places, other.m_places);
    return {UnitsAt(places) + other.UnitsAt(places), places};
}

Decimal Decimal::Reciprocal() const {
    // Zero answers zero, which avoids a division by zero.
    if (m_units == 0) return 0;
    return {PowerOfTen(m_places + kShownPlaces) / m_units, kShownPlaces};
}

std::string Decimal::Text() const {
    const mpz_class units = UnitsAt(kShownPlaces);
    std::string digits = mpz_class(abs(units)).get_str();
    // Leaves at least one digit before the point.
    const size_t padding = digits.size() <= kShownPlaces ? kShownPlaces + 1 - digits.size() : 0;
    digits = std::string(padding, '0') + digits;
    const size_t point = digits.size() - kShownPlaces;
    std::string text = digits.substr(0, point) + "." + digits.substr(point);
    // Stops at the point at the latest, so zeros of the whole part stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return units < 0 ? "-" + text : text;
}

mpz_class Decimal::UnitsAt(unsigned long places) const {
    if (places < m_places) return m_units / PowerOfTen(m_places - places);
    return m_units * PowerOfTen(places - m_places);
}

}  // namespace Tarvok

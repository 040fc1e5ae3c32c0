#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace Tarvok {

// A decimal number of any length. Sums, differences and products are exact.
class Decimal {
public:
    // Where a text or a quotient is cut off.
    static constexpr unsigned long kShownPlaces = 28;

    Decimal(long whole = 0) : m_units(whole) {}
    // Digits with an optional sign and point.
    static std::optional<Decimal> Parse(std::string_view text);

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + Decimal(-other.m_units, other.m_places); }
    Decimal operator*(const Decimal& other) const { return {m_units * other.m_units, m_places + other.m_places}; }
    bool operator<(const Decimal& other) const { return (*this - other).m_units < 0; }
    // 0 for 0.
    Decimal Reciprocal() const;

    // Without trailing zeros.
    std::string Text() const;

private:
    Decimal(mpz_class units, unsigned long places) : m_units(std::move(units)), m_places(places) {}
    mpz_class UnitsAt(unsigned long places) const;

    mpz_class m_units;  // the number times 10 to the power of m_places
    unsigned long m_places = 0;
};

}  // namespace Tarvok

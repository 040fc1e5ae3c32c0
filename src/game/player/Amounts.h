#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

// Arithmetic on balances, prices and counters, which stop at the ends of their type instead of overflowing.
namespace Tarvok {

template <std::signed_integral T>
T SaturatingAdd(T first, T second) {
    using Limits = std::numeric_limits<T>;
    if (second > 0 && first > Limits::max() - second) return Limits::max();
    if (second < 0 && first < Limits::min() - second) return Limits::min();
    return first + second;
}

// What is no number at all becomes 0.
template <std::floating_point T>
T Finite(T value) {
    using Limits = std::numeric_limits<T>;
    return std::isnan(value) ? 0 : std::clamp(value, Limits::lowest(), Limits::max());
}

}  // namespace Tarvok

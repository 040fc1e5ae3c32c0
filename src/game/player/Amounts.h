#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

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

// The most that a balance holds: gold is a double, and diamonds are counted whole.
inline constexpr double kMostGold = std::numeric_limits<double>::max();
inline constexpr double kMostDiamonds = static_cast<double>(std::numeric_limits<int64_t>::max());

// Why an amount from outside the game (a reply of the server, a download) is no amount that it may take in: below 0,
// no finite number, or more than `most`. Nothing when it is sound.
std::optional<std::string> AmountFault(double amount, double most);

}  // namespace Tarvok

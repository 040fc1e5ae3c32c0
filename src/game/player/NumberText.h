#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"

// Numbers as the stores and analytics spell them.
namespace Tarvok {

// The general format: 7 significant digits for a float and 15 for a double, as in "1.5" and "1E+20".
std::string NumberText(float value);
std::string NumberText(double value);

// The fallback stands in for a text that is no finite number of that type.
template <class T>
T NumberOr(std::string_view text, T fallback) {
    const std::optional<T> number = ParseNumber<T>(text);
    return number && std::isfinite(static_cast<double>(*number)) ? *number : fallback;
}

}  // namespace Tarvok

/*
 * Formats a float or a double as short text that ignores the locale.
 */
#include "game/player/NumberText.h"

#include <fmt/core.h>

namespace Tarvok {

std::string NumberText(float value) {
    return fmt::format("{:.7G}", value);
}

std::string NumberText(double value) {
    return fmt::format("{:.15G}", value);
}

}  // namespace Tarvok

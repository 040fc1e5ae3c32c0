/*
 * Checks an amount against zero and a given maximum, and words the reason when it fails; both
 * bounds themselves pass.
 */
#include "game/player/Amounts.h"

#include <fmt/core.h>

namespace Tarvok {

std::optional<std::string> AmountFault(double amount, double most) {
    // This must come first: NaN compares false with everything and would pass both range checks
    // below.
    if (!std::isfinite(amount)) return fmt::format("{} is no finite number", amount);
    if (amount < 0) return fmt::format("{} is below 0", amount);
    if (amount > most) return fmt::format("{} is more than the game holds", amount);
    return std::nullopt;
}

}  // namespace Tarvok

#pragma once

#include <string>
#include <vector>

namespace Tarvok {

// Prints the sections named: "board", "months", "stages" and "diamonds"; all four when none is. See docs/balance.md.
void PrintBalance(const std::vector<std::string>& sections);

}  // namespace Tarvok

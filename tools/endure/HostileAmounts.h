#pragma once

#include <string>

namespace Tarvok {

class Dice;

// Of a reply's amounts (rewards, balances, prices, counts, timestamps and the texts of named values), about half become
// ones that no game may take in as they stand: below 0, beyond any balance, not whole, or no number at all. A reply
// that holds no amount comes back as it was.
std::string WithHostileAmounts(const std::string& body, Dice& dice);

}  // namespace Tarvok

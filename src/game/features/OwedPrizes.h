#pragma once

#include <utility>
#include <vector>

#include "game/merge/PrizeInfo.h"

// Prizes that have been paid for and wait for their pop-up. A prize is owed in the frame that takes its payment and
// settled in the frame that grants it; one that a game ended on is shown again at the next start.
namespace Tarvok::OwedPrizes {

// Saves the prize and gives its number, never 0. Its texts beyond the headline and its callbacks are not kept.
int Owe(const PrizeInfo& prize);
// Clears the prize of that number; 0 clears none.
void Settle(int id);
// Those that earlier runs left owed, each once in a run.
std::vector<std::pair<int, PrizeInfo>> LeftOver();

}  // namespace Tarvok::OwedPrizes

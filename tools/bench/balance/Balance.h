#pragma once

// The figures by which the tables are tuned; see docs/balance.md.
namespace Tarvok::Balance {

void PrintBoard();
void PrintMonths();
void PrintStages();
void PrintDiamonds();
void PrintAll();

}  // namespace Tarvok::Balance

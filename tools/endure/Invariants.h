#pragma once

#include <string>

// What has to hold of a running game. Each gives what is wrong, or nothing.
namespace Tarvok::Invariants {

// No balance is negative or other than finite.
std::string CheckBalances();
// The cells, the saved board and the income agree. A cell whose ball is on its way is passed over.
std::string CheckBoard();
// With the pointer up and nothing in the way, no cell is reserved and no ball is without a cell.
std::string CheckBoardAtRest();

}  // namespace Tarvok::Invariants

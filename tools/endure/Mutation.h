#pragma once

#include <string>

namespace Tarvok {

class Dice;

// Changes, inserts, drops or repeats a few bytes.
std::string MutateBytes(std::string bytes, Dice& dice);
// Mostly keeps the text's shape, so that the change gets past the parser: a number becomes an awkward one, and in JSON
// a value is replaced, dropped or repeated.
std::string MutateText(const std::string& text, Dice& dice);

}  // namespace Tarvok

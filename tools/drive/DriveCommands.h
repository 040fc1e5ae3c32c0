#pragma once

#include <string>
#include <string_view>

namespace Tarvok {

class Driver;

// Carries out one line of tarvok-drive's input, `quit` aside, and gives the line of JSON that answers it.
std::string AnswerCommand(Driver& driver, std::string_view line);

}  // namespace Tarvok

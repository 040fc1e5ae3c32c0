#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Tarvok {

// Lines 5 to 8 of a call stack, past the frames of the log itself; from its start when it has no fifth line.
std::string_view StackExcerpt(std::string_view stack);

// Copies the engine log into a second file, for a player whom the server has switched to debugging.
class MobileLogHandler : public Object {
public:
    // Puts one in front of the engine's log handler for the rest of the run. A second call does nothing.
    static void Install(bool logFormat = true, bool logException = true);
};

}  // namespace Tarvok

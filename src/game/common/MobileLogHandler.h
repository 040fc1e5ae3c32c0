#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Tarvok {

// Lines 5 to 8 of a call stack, past the frames of the log itself; from its start when it has no fifth line.
std::string_view StackExcerpt(std::string_view stack);

// A handler of the engine log that copies it into a second file, for a player whom the server has switched to
// debugging.
class MobileLogHandler {
public:
    // Puts one in front of the present handler for the rest of the run. A second call does nothing.
    static void Install(bool logFormat = true, bool logException = true);

    void operator()(LogType type, const std::string& message) const;

private:
    Log::Receiver mDefaultLogHandler;
    bool mLogFormat = true;
    bool mLogException = true;
    std::shared_ptr<std::ofstream> mLocalWriter;
};

}  // namespace Tarvok

#pragma once

#include <optional>
#include <string>

#include "desktop/DesktopGame.h"

namespace Tarvok {

// What the game, or a tool that steps it, was asked for when it was started.
struct CommandLine {
    // A stepped run also takes --seed and --time, and must be given its save folder.
    enum class Program { Game, SteppedRun };

    // Nothing when only the help was wanted, which has then been printed. Throws std::runtime_error on a mistake.
    static std::optional<CommandLine> Parse(Program program, int count, const char* const* arguments);

    ApplicationOptions options;
    std::optional<PixelSize> size;  // when one was asked for
    GameSettings settings;
};

}  // namespace Tarvok

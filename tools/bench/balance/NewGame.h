#pragma once

#include "drive/Driver.h"
#include "engine/platform/TemporaryFolder.h"

namespace Tarvok {

// A run on a new save and a fixed date, not yet started.
struct NewGame {
    explicit NewGame(uint64_t seed, std::string_view settings = R"({"LocalServer": {"notices": []}})");

    // Throws when, since last asked, the game has logged an error or shown an advertisement.
    void RequireNoErrors();

    TemporaryFolder home;
    Driver driver;
};

}  // namespace Tarvok

#pragma once

#include "engine/core/Fields.h"

namespace Tarvok {

// Level play, endless play against a countdown, the prize level that is every fifth of level play, and hard play.
TARVOK_ENUM(GameMode, Survival, Time, Prize, Hard)

// The stage is being played; the ball has died; the stage is passed; no stage is running.
TARVOK_ENUM(PlayState, Start, Fail, Success, Exit)

}  // namespace Tarvok

#pragma once

namespace Tarvok {

// How the tower is played: level play, endless play against the clock, the prize level and hard play.
enum class GameMode { Survival, Time, Prize, Hard };

}  // namespace Tarvok

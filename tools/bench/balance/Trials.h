#pragma once

#include <cstdint>
#include <vector>

#include "drive/TowerPlayer.h"
#include "game/player/GameMode.h"

// Measurements in the real game on the stepped clock. Each begins a run of its own, on a new save.
namespace Tarvok::Trials {

struct BoardClimb {
    // The seconds from the launch until each ball level is reached, from level 1 up to the one asked for.
    std::vector<double> reached;
    // Of those, the seconds spent on the stage that the tutorial leads to, on the way to level 3.
    double tutorialStageSeconds = 0;
};
BoardClimb ClimbBoard(int ballLevel, uint64_t seed);

struct StageRecord {
    int tries = 0;
    int passes = 0;
    double secondsOfPasses = 0;
    int64_t scoreOfTries = 0;
    int64_t bestScore = 0;
};
// First tries at that stage, each on a new tower, with no revive.
StageRecord PlayStage(GameMode mode, int stage, TowerSkill skill, int tries);

}  // namespace Tarvok::Trials

#pragma once

#include <cstdint>

namespace Tarvok {

enum class BattleEventType {
    PassStage = 0,
    FailStage = 1,
    BallDead = 3,
    RestartStage = 4,  // after FailStage
    StartStage = 5,    // on every press while the ball is not invincible
    NextStage = 6,
    PressDown = 7,
};

// A turn in the course of a stage.
struct BattleEventArgs {
    BattleEventType EventType;
};

// The score of the running stage has changed.
struct CurrentScoreUpdateArgs {
    int32_t CurrentScore = 0;
};

}  // namespace Tarvok

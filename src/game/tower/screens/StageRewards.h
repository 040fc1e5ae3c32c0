#pragma once

#include <cstdint>

#include "game/player/GameMode.h"

namespace Tarvok {

// What a stage pays. While an endless stage runs, it counts the prizes of each kind instead.
struct StagePrize {
    double PrizeGold = 0;
    int PrizeDiamond = 0;
    int PrizeEgg = 0;  // free balls for the board

    // Of the running stage.
    static StagePrize& Current();

    StagePrize Times(int factor) const;
    bool operator==(const StagePrize&) const = default;
};

// All that the reward of a finished stage depends on.
struct StageOutcome {
    GameMode mode = GameMode::Survival;
    int64_t score = 0;
    StagePrize found{};  // how many prizes of endless play, or props of a prize level
    int skillId = 0;     // of the ball
    int skillValue = 0;
    double income = 0;  // the board's gold in a second
    double boost = 1;   // what the cards make of it
};

enum class EndlessPrize { Egg, Diamond, Gold };

namespace StageRewards {

StagePrize For(const StageOutcome& outcome);
// Level play and hard play; the other modes pay gold as well.
bool PaysOnlyDiamonds(GameMode mode);
int AdFactor(GameMode mode);
// The roll is from 0 to 1.
EndlessPrize EndlessPrizeFor(float roll);
// Draws a ball some levels below the best one, given the number of unlocked levels.
int HatchEgg(int ballLevel);

}  // namespace StageRewards
}  // namespace Tarvok

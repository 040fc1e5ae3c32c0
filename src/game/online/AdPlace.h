#pragma once

namespace Tarvok {

// Where in the game an advertisement is offered. The number is also the place's row in the table AdDesInfo.
enum class AdPlace {
    SpeedUp = 1,
    HomeDiamonds = 2,
    SignIn = 3,
    Gashapon = 4,
    FreeUpgrade = 5,
    BuyBall = 6,
    UfoIncome = 7,
    UfoBalls = 8,
    CapsuleGift = 9,
    OfflineIncome = 10,
    ReviveProp = 11,
    Revive = 12,  // outside endless play
    Result = 13,  // level play and hard play
    PrizeResult = 14,
    EndlessPlay = 15,
    EndlessRevive = 16,
    LevelUp = 17,
    Achievement = 18,
    DailyTask = 19,
    EndlessResult = 20,
    UnlockTaggedBall = 21,
    FestivalSignIn = 22,
    FestivalWheel = 23,
    DoublePrize = 24,
    Puzzle = 25,
};
// The places are numbered from 1 without gaps; a new place comes after this one and takes its name here.
inline constexpr AdPlace kLastAdPlace = AdPlace::Puzzle;

}  // namespace Tarvok

#pragma once

namespace Tarvok {

// Rows of the UISound table.
enum class UISoundId {
    Gold = 1,
    Diamond = 2,
    Click = 7,
    Purchase = 8,
    CapsuleMachine = 9,
    Refuse = 10,
    SpeedUp = 11,
    FireworkBurst = 12,
    Countdown = 13,
    CountdownUrgent = 14,
    Fuse = 15,
    TimeProp = 16,
    GoldProp = 17,
    DiamondProp = 18,
    EndlessPrize = 19,
    Prize = 20,
    ExchangePieceProp = 21,
    GiftProp = 22,
    PuzzlePiece = 23,
    PuzzleComplete = 24,
    WheelTick = 25,
    WheelStop = 26,
};

// The note of the board's cell with that tag, 1 to 12.
constexpr UISoundId CellSound(int cellTag) {
    return UISoundId{10000 + cellTag};
}

// Rows of the Music table.
enum class MusicId { Home = 1, Stage = 2 };

// Columns of the BallSound table.
enum class BallSoundSlot {
    BallBrick,      // 0: a floor breaks
    FireStart,      // 1: the ball turns invincible
    FireLoop,       // 2: while it is
    Jump,           // 3
    GameOver,       // 4
    Pass,           // 5
    BreakWall,      // 6: the home screen's speed-up effect
    NearMiss,       // 7
    Merge,          // 8
    Buy,            // 9
    Rubbish,        // 10: a ball is dropped on the bin
    Goaldiamond,    // 11: the result screen's collect button
    Unlocknewball,  // 12: the new-ball dialog
    Sendpurpleegg,  // 13: the capsule dialog
    Newopenball,    // 14: a ball is picked in a selection
};

namespace SoundGroupName {
inline constexpr const char* Music = "Music";
inline constexpr const char* UISound = "UISound";
inline constexpr const char* Sound = "Sound";
}  // namespace SoundGroupName

}  // namespace Tarvok

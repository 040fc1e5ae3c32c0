#pragma once

namespace Tarvok {

// The rows of the UISound table that the game plays by name. The bake refuses a table without one of them.
#define TARVOK_UI_SOUNDS(X)  \
    X(Gold, 1)               \
    X(Diamond, 2)            \
    X(Click, 7)              \
    X(Purchase, 8)           \
    X(CapsuleMachine, 9)     \
    X(Refuse, 10)            \
    X(SpeedUp, 11)           \
    X(FireworkBurst, 12)     \
    X(Countdown, 13)         \
    X(CountdownUrgent, 14)   \
    X(Fuse, 15)              \
    X(TimeProp, 16)          \
    X(GoldProp, 17)          \
    X(DiamondProp, 18)       \
    X(EndlessPrize, 19)      \
    X(Prize, 20)             \
    X(ExchangePieceProp, 21) \
    X(GiftProp, 22)          \
    X(PuzzlePiece, 23)       \
    X(PuzzleComplete, 24)    \
    X(WheelTick, 25)         \
    X(WheelStop, 26)

// Rows of the UISound table.
enum class UISoundId {
#define TARVOK_UI_SOUND_VALUE(name, id) name = (id),
    TARVOK_UI_SOUNDS(TARVOK_UI_SOUND_VALUE)
#undef TARVOK_UI_SOUND_VALUE
};

// Every value, in the order of the list.
inline constexpr UISoundId kUISoundIds[] = {
#define TARVOK_UI_SOUND_ITEM(name, id) UISoundId::name,
    TARVOK_UI_SOUNDS(TARVOK_UI_SOUND_ITEM)
#undef TARVOK_UI_SOUND_ITEM
};

// The note of the board's cell with that tag, from 1 to GridDataList::kMostCells.
constexpr UISoundId CellSound(int cellTag) {
    return UISoundId{10000 + cellTag};
}

// Rows of the Music table, from the first to the last.
enum class MusicId { Home = 1, Stage = 2 };
inline constexpr MusicId kFirstMusicId = MusicId::Home;
inline constexpr MusicId kLastMusicId = MusicId::Stage;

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

#pragma once

namespace Tarvok {

// How a ball came to the board. It is never saved: after a restart every ball is an ordinary one.
enum class BallStatus {
    BS_NONE,
    BS_TMPE,      // the copy that follows the finger
    BS_C,         // made by a merge
    BS_CAPSULE,   // a capsule that a tap opens
    BS_CAPSULE2,  // a capsule that the gift dialog opens
    BS_UP,        // replaces the ball in its cell
    BS_FREE,      // a reward
};

// How often the board drops each kind of capsule.
inline constexpr double kCapsuleMilliseconds = 30'000;
inline constexpr double kGiftCapsuleMilliseconds = 120'000;

// What the capsule dialog hands to its callback: this number as an int, then the ball id as an int.
enum class CapsuleResult { Taken = 1, Watched = 2 };

}  // namespace Tarvok

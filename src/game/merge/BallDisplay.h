#pragma once

#include "engine/core/Math.h"

namespace Tarvok {

class Image;
struct DRBall;

// What the dialogs and the ball selections need to show a ball.
namespace BallDisplay {

// The tints of a ball that is not unlocked.
inline constexpr Color kDimmed{0.3f, 0.3f, 0.3f, 1};
inline constexpr Color kSilhouette{0, 0, 0, 1};

// Throws when the table has no such ball.
const DRBall& Row(int ballId);
// A merge level that has been reached, or a skin that the player owns.
bool IsUnlocked(int ballId);
void ShowIcon(Image* image, const DRBall& ball, bool setNativeSize = false);

}  // namespace BallDisplay
}  // namespace Tarvok

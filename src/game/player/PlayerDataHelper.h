#pragma once

namespace Tarvok::PlayerDataHelper {

// The size in the tower of the ball that the player has chosen; 1 when it has no row.
float GetBallGScale();

}  // namespace Tarvok::PlayerDataHelper

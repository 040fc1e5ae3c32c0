#pragma once

#include "game/merge/PrizeInfo.h"

// The prizes of the live events and the achievements, as the prize pop-up takes them. An advertisement can double all
// but a skin.
namespace Tarvok::Prizes {

PrizeInfo Diamonds(int count);
PrizeInfo ReviveProps(int count);
PrizeInfo LotteryPieces(int count);
PrizeInfo SpeedUp(int seconds);
PrizeInfo DoubleIncome(int seconds);
PrizeInfo HalfHourOfIncome();
// Granted as the pop-up opens, and made the ball to play with.
PrizeInfo Skin(int ballId);

// Opens the pop-up, and returns the record that it gets. A skin is granted at once. `onGranted` may run after the
// giver has gone.
PrizeInfo Give(PrizeInfo prize, std::function<void()> onGranted = {});

}  // namespace Tarvok::Prizes

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Gains that the currency bar shows as icons flying into their counter.
namespace Tarvok {

inline const Vec3 kFlyOrigin{540, 960, 0};
// How long an icon takes to reach its counter; diamonds take two such legs.
inline constexpr float kFlightSeconds = 0.5f;

// Coins always start at the centre of the screen.
struct FlyCoinEventArgs {
    explicit FlyCoinEventArgs(int count, Vec3 /*worldPos*/ = {}) : Count(count) {}

    int Count;
    Vec3 mWorldPos = kFlyOrigin;
};

// Whatever was won, eight diamonds start at the centre of the screen.
struct FlyDiamondEventArgs {
    explicit FlyDiamondEventArgs(int /*count*/ = 0, Vec3 /*worldPos*/ = {}) {}

    int Count = 8;
    Vec3 mWorldPos = kFlyOrigin;
};

// Lets gold that has just been paid fly to the currency bar. The counters show it once the coin has landed.
void FlyCoins(const Object* sender, double gold);
// The same for gold that the counters show already.
void FlyShownCoins(const Object* sender, double gold);

struct FlyExpEventArgs {
    FlyExpEventArgs(int count, Vec3 worldPos) : Count(count), mWorldPos(worldPos) {}

    int Count;
    Vec3 mWorldPos;
};

}  // namespace Tarvok

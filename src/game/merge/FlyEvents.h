#pragma once

#include "engine/core/Math.h"

// Gains that the currency bar shows as icons flying into their counter.
namespace Tarvok {

inline const Vec3 kFlyOrigin{540, 960, 0};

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

struct FlyExpEventArgs {
    FlyExpEventArgs(int count, Vec3 worldPos) : Count(count), mWorldPos(worldPos) {}

    int Count;
    Vec3 mWorldPos;
};

}  // namespace Tarvok

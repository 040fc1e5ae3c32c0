#pragma once

#include <functional>
#include <utility>

#include "game/merge/FlyEvents.h"

// Gains that fly into the counters of the play screen. Both start at the centre of the screen.
namespace Tarvok {

// Eight diamonds, whatever was won. The action runs when the last has landed.
struct FlyDiamondBattleEventArgs {
    FlyDiamondBattleEventArgs(int /*count*/, Vec3 /*worldPos*/, std::function<void()> onLanded)
        : action(std::move(onLanded)) {}

    int Count = 8;
    Vec3 mWorldPos = kFlyOrigin;
    std::function<void()> action;
};

// A revive prop.
struct FlyLiveEventArgs {
    explicit FlyLiveEventArgs(int count = 0, Vec3 /*worldPos*/ = {}) : Count(count) {}

    int Count;
    Vec3 mWorldPos = kFlyOrigin;
};

}  // namespace Tarvok

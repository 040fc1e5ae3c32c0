#pragma once

#include <cstdint>

// The order and the locks of the achievements, by id, as the player's records stand.
namespace Tarvok {

namespace AchieveComparer {

// Claimable, started, not started, waiting for the one before, claimed; within each, the lower id is higher.
int GetPriority(int32_t achieveId);
// Below 0 when `x` is listed before `y`.
int Compare(int32_t x, int32_t y);

}  // namespace AchieveComparer

// It has not been started, and waits for the one before it in its chain or for its game mode to open.
bool IsAchieveLocked(int32_t achieveId);

}  // namespace Tarvok

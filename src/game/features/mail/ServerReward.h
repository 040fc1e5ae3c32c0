#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

// Adds the gold or diamonds that come with a mail or a notice, and lets them fly to the currency bar.
void PayServerReward(const Object* sender, int32_t rewardType, int32_t amount, Vec3 from);

}  // namespace Tarvok

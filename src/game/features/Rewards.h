#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Each adds to the player's balance and lets the gain fly to the currency bar.
namespace Tarvok::Rewards {

void PayGold(const Object* sender, int32_t amount, Vec3 from = {});
void PayDiamonds(const Object* sender, int32_t amount, Vec3 from = {});
// The gold or diamonds that come with a mail or a notice.
void PayFromServer(const Object* sender, int32_t rewardType, int32_t amount, Vec3 from = {});

}  // namespace Tarvok::Rewards

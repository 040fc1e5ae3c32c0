#include "game/features/Rewards.h"

#include "framework/EventComponent.h"
#include "game/merge/FlyEvents.h"
#include "game/online/NetValues.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok::Rewards {

// Coins fly from the centre of the screen, wherever the gold comes from.
void PayGold(const Object* sender, int32_t amount, Vec3 /*from*/) {
    PlayerService::Instance().AddGold(amount);
    FlyCoins(sender, amount);
}

void PayDiamonds(const Object* sender, int32_t amount, Vec3 from) {
    PlayerService::Instance().AddDiamond(amount);
    GameEntry::Event().Fire(sender, FlyDiamondEventArgs(amount, from));
}

void PayFromServer(const Object* sender, int32_t rewardType, int32_t amount, Vec3 from) {
    if (rewardType == kGoldRewardType) return PayGold(sender, amount, from);
    PayDiamonds(sender, amount, from);
}

}  // namespace Tarvok::Rewards

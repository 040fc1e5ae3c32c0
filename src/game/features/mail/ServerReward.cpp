/*
 * Adds a server reward to the player's balance first and then fires the matching fly event. Any
 * type other than `kGoldRewardType` is paid as diamonds, so an unknown type is not refused.
 */
#include "game/features/mail/ServerReward.h"

#include "framework/EventComponent.h"
#include "game/merge/FlyEvents.h"
#include "game/online/NetValues.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void PayServerReward(const Object* sender, int32_t rewardType, int32_t amount, Vec3 from) {
    if (rewardType == kGoldRewardType) {
        PlayerService::Instance().AddGold(amount);
        GameEntry::Event().Fire(sender, FlyCoinEventArgs(amount, from));
    } else {
        PlayerService::Instance().AddDiamond(amount);
        GameEntry::Event().Fire(sender, FlyDiamondEventArgs(amount, from));
    }
}

}  // namespace Tarvok

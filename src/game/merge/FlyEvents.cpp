/*
 * Holds newly paid gold back from the counters for one flight, then fires the event that shows its
 * coins, rounded to whole ones.
 */
#include "game/merge/FlyEvents.h"

#include "framework/EventComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void FlyCoins(const Object* sender, double gold) {
    PlayerService::Instance().HoldFlyingGold(gold, kFlightSeconds);
    FlyShownCoins(sender, gold);
}

void FlyShownCoins(const Object* sender, double gold) {
    GameEntry::Event().Fire(sender, FlyCoinEventArgs(RoundTo<int>(gold)));
}

}  // namespace Tarvok

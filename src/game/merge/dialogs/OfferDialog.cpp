/*
 * Gives offer dialogs their shared steps: advertisements, diamond payments, clicks, reports and
 * flying rewards. OfferAd has to come before WatchAd, which uses the place stored last.
 */
#include "game/merge/dialogs/OfferDialog.h"

#include "framework/EventComponent.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/FlyEvents.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void OfferDialog::OfferAd(AdPlace place) {
    m_adPlace = place;
    StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, place);
}

void OfferDialog::WatchAd(std::function<void()> onWatched) {
    GameEntry::SDK().ShowAD(this, m_adPlace, [this, opening = SerialId(), onWatched = std::move(onWatched)] {
        // The dialog may have been closed or even opened again by now. Comparing serial ids keeps
        // an advertisement from one opening from paying out in the next.
        if (IsOpen() && !IsLeave && SerialId() == opening) onWatched();
    });
}

bool OfferDialog::PayDiamonds(int price, bool isTip) {
    PlayerService& player = PlayerService::Instance();
    if (!player.isMoreDiamond(price, isTip)) return false;
    player.AddDiamond(-price);
    return true;
}

void OfferDialog::PlayClick() {
    SoundExtension::PlayUISound(UISoundId::Click);
}

void OfferDialog::Report(AnalyticsEvent event) {
    GameEntry::SDK().OnEvent(event);
}

void OfferDialog::FlyCoins(double gold) const {
    // Qualified because the member's own name would otherwise hide the free function.
    Tarvok::FlyCoins(this, gold);
}

void OfferDialog::FlyDiamonds(double diamonds) const {
    GameEntry::Event().Fire(this, FlyDiamondEventArgs(RoundTo<int>(diamonds)));
}

}  // namespace Tarvok

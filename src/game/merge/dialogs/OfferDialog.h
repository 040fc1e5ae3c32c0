#pragma once

#include <functional>

#include "game/framework_layer/UGuiForm.h"
#include "game/online/AdPlace.h"
#include "game/online/AnalyticsEvent.h"

namespace Tarvok {

// A dialog that offers a reward plainly or for diamonds, or after an advertisement. Only one choice ever counts.
class OfferDialog : public UGuiForm {
protected:
    // Reports the advertisement button as shown, and keeps its place for WatchAd.
    void OfferAd(AdPlace place);
    // An advertisement that ends after the dialog has been left earns nothing.
    void WatchAd(std::function<void()> onWatched);
    // Takes the diamonds if the player has them. With `isTip` the player service tells of a refusal.
    static bool PayDiamonds(int price, bool isTip);

    static void PlayClick();
    static void Report(AnalyticsEvent event);
    void FlyCoins(double gold) const;
    void FlyDiamonds(double diamonds) const;

private:
    AdPlace m_adPlace{};
};

}  // namespace Tarvok

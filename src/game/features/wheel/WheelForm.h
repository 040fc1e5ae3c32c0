#pragma once

#include <optional>

#include "game/framework_layer/UGuiForm.h"
#include "game/merge/PrizeInfo.h"

namespace Tarvok {

class EventGashaView;

// A form with a lottery wheel. A spin is never lost: the form cannot be left while the wheel turns, and a prize that
// has not been taken when the game quits is paid then.
class WheelForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnClickClose();

protected:
    void OnInit(const UserData& userData) override;
    // The wheel has stopped on this prize.
    virtual void OnGashaGet(int TargetReward, bool IsAd) = 0;
    // Opens the prize pop-up. `onGranted` may run after the form has gone.
    void Award(PrizeInfo prize, std::function<void()> onGranted);

    // Whether the network can be reached; tells the player when it cannot.
    static bool RequireNetwork();

    Ref<EventGashaView> GashaView;

private:
    void SettleSpin();

    std::optional<PrizeInfo> m_owed;  // from the wheel's stop until the pop-up grants it
};

}  // namespace Tarvok

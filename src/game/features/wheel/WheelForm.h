#pragma once

#include <optional>

#include "game/framework_layer/UGuiForm.h"
#include "game/merge/PrizeInfo.h"

namespace Tarvok {

class EventGashaView;

// A form with a lottery wheel. A spin is never lost: the form cannot be left while the wheel turns, its prize is owed
// from the frame that takes the payment (see OwedPrizes), and a prize that has not been taken when the game quits is
// paid then.
class WheelForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnClickClose();

protected:
    void OnInit(const UserData& userData) override;
    // The wheel will stop on this prize: the frame that takes what the spin costs, unless that came earlier.
    virtual void OnGashaDecided(int TargetReward, bool IsAd) = 0;
    // The wheel has stopped on this prize.
    virtual void OnGashaGet(int TargetReward, bool IsAd) = 0;
    // The prize of a slot, in the order of the slots in the form's template.
    virtual PrizeInfo PrizeOf(int slot) const = 0;
    // Saves the slot's prize as owed, in place of what this spin owed before.
    void Owe(int slot);
    // Opens the prize pop-up with what is owed. `onGranted` may run after the form has gone.
    void Award(std::function<void()> onGranted);

    // Whether the network can be reached; tells the player when it cannot.
    static bool RequireNetwork();

    Ref<EventGashaView> GashaView;

private:
    void SettleSpin();

    PrizeInfo m_decided;
    int m_owedId = 0;                 // of m_decided, until the pop-up opens with it
    std::optional<PrizeInfo> m_owed;  // from the wheel's stop until the pop-up grants it
};

}  // namespace Tarvok

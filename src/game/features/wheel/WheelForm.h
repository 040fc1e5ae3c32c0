#pragma once

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class EventGashaView;

// A form with a lottery wheel. It cannot be left while the wheel turns.
class WheelForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnClickClose();

protected:
    void OnInit(const UserData& userData) override;
    // The wheel has stopped on this prize.
    virtual void OnGashaGet(int TargetReward, bool IsAd) = 0;

    // Whether the network can be reached; tells the player when it cannot.
    static bool RequireNetwork();

    Ref<EventGashaView> GashaView;
};

}  // namespace Tarvok

#pragma once

#include "game/framework_layer/UIData.h"
#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

class Text;

// Sells one period of doubled payout speed. It is opened with a UIData whose CallBack grants the period.
class IncomeSpeedDialog : public OfferDialog {
public:
    void Bind(Binder& binder) override;

    void OnBuy();
    void OnVideo();
    void OnClose();

protected:
    using OfferDialog::OnClose;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    void SpeedUp(AnalyticsEvent event);

    UIData m_UIData;
    Ref<Text> TimeText1;  // how long a period lasts
};

}  // namespace Tarvok

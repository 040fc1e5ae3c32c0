#pragma once

#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

class Text;

// Shows the gold owed for time away, and pays it. It needs no user data, and shows more as more is owed.
class OfflineForm : public OfferDialog {
public:
    void Bind(Binder& binder) override;

    void OnCloseClick();
    void OnDiamondGetClick();
    void OnVideoGetClick();
    // Pays that many times the amount, and closes.
    void GetReward(int num);

protected:
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void ShowAmount();

    Ref<Text> m_goldText;
    double gold = 0;
};

}  // namespace Tarvok

#pragma once

#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

class Text;

// Time away beyond this earns nothing more.
inline constexpr int kMostOfflineMinutes = 720;

// What the board earns in that time away, at a share of its rate that falls by the hour.
double OfflineGold(double goldPerSecond, int minutes);

// Pays the gold earned while the game was closed. It is opened with the minutes away, as an int.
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

private:
    Ref<Text> m_goldText;
    double gold = 0;
};

}  // namespace Tarvok

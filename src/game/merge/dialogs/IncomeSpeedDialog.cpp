#include "game/merge/dialogs/IncomeSpeedDialog.h"

namespace Tarvok {
namespace {

constexpr int kDiamondPrice = 10;

}  // namespace

TARVOK_COMPONENT(IncomeSpeedDialog)

void IncomeSpeedDialog::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_HANDLER(binder, OnBuy);
    TARVOK_HANDLER(binder, OnVideo);
    binder.Handle("OnClose", [this] { OnClose(); });
}

void IncomeSpeedDialog::OnOpen(const UserData& userData) {
    OfferDialog::OnOpen(userData);
    const auto* data = UserDataAs<UIData>(userData);
    m_UIData = data ? *data : UIData();
    OfferAd(AdPlace::SpeedUp);
}

void IncomeSpeedDialog::OnBuy() {
    PlayClick();
    if (PayDiamonds(kDiamondPrice, true)) SpeedUp(AnalyticsEvent::SpeedUpByDiamonds);
}

void IncomeSpeedDialog::OnVideo() {
    PlayClick();
    WatchAd([this] { SpeedUp(AnalyticsEvent::SpeedUpByAd); });
}

void IncomeSpeedDialog::OnClose() {
    PlayClick();
    Close(true);
}

void IncomeSpeedDialog::SpeedUp(AnalyticsEvent event) {
    Report(event);
    if (m_UIData.CallBack) m_UIData.CallBack();
    Close(true);
}

}  // namespace Tarvok

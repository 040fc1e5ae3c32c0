/*
 * Sells a speed-up period for diamonds or an advertisement. OnInit writes the period's length from
 * the SPEED_UP skill row, and OnOpen keeps the caller's UIData. Both ways of paying end in
 * SpeedUp, which reports, calls back and closes; the period itself is left to the callback.
 */
#include "game/merge/dialogs/IncomeSpeedDialog.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

constexpr int kDiamondPrice = 10;

std::string PeriodText(int seconds) {
    // Whole minutes are shown as minutes and the rest as seconds: 120 gives "+2分钟", 90 gives
    // "+90秒".
    return seconds % 60 == 0 ? fmt::format("+{}分钟", seconds / 60) : fmt::format("+{}秒", seconds);
}

}  // namespace

TARVOK_COMPONENT(IncomeSpeedDialog)

void IncomeSpeedDialog::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_BIND(binder, TimeText1);
    TARVOK_HANDLER(binder, OnBuy);
    TARVOK_HANDLER(binder, OnVideo);
    binder.Handle("OnClose", [this] { OnClose(); });
}

void IncomeSpeedDialog::OnInit(const UserData& userData) {
    OfferDialog::OnInit(userData);
    // Without a skill row the text is left as it is.
    if (const DRSkillInfo* speedUp = CommonDao::Instance().GetSkillInfo(static_cast<int>(SkillID::SPEED_UP)))
        TimeText1->SetText(PeriodText(speedUp->Time));
}

void IncomeSpeedDialog::OnOpen(const UserData& userData) {
    OfferDialog::OnOpen(userData);
    const auto* data = UserDataAs<UIData>(userData);
    m_UIData = data ? *data : UIData();
    OfferAd(AdPlace::SpeedUp);
}

void IncomeSpeedDialog::OnBuy() {
    PlayClick();
    // A refused payment grants nothing and leaves the dialog open.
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

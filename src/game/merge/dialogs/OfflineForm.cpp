/*
 * Shows the income owed for time away and pays it at a multiple of 1, 2 or 3, for closing,
 * diamonds or an advertisement. OfflineIncome supplies the amount: ShowAmount displays it,
 * OnUpdate refreshes it as it grows, and GetReward has it paid and closes. The member gold holds
 * only what is on display and is not what gets paid.
 */
#include "game/merge/dialogs/OfflineForm.h"

#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
#include "game/common/UiManager.h"
#include "game/merge/OfflineIncome.h"
#include "game/online/TimeUtils.h"
#include "game/player/GMDictionaryData.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kDiamondPrice = 10;
constexpr int kDiamondMultiple = 2;
constexpr int kAdMultiple = 3;

}  // namespace

TARVOK_COMPONENT(OfflineForm)

void OfflineForm::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_BIND(binder, m_goldText);
    TARVOK_HANDLER(binder, OnCloseClick);
    TARVOK_HANDLER(binder, OnDiamondGetClick);
    TARVOK_HANDLER(binder, OnVideoGetClick);
}

void OfflineForm::OnOpen(const UserData& userData) {
    OfferDialog::OnOpen(userData);
    ShowAmount();
    // Only the server's time: what is owed from an earlier run may show before it comes.
    if (TimeUtils::IsNetTime())
        GMDictionaryData::Instance().SetValue(Constant::DataKey::OfflineTime,
                                              std::to_string(TimeUtils::CurrentNetTimeLong()));
    Report(AnalyticsEvent::OfflineDialogOpened);
    OfferAd(AdPlace::OfflineIncome);
}

// Time away while it is up adds to it. Once paid it keeps the amount as it closes.
void OfflineForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    OfferDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    if (OfflineIncome::Owed() > gold) ShowAmount();
}

void OfflineForm::ShowAmount() {
    gold = OfflineIncome::Owed();
    m_goldText->SetText(MathUtils::GetFormattedData(gold, 2));
}

void OfflineForm::OnCloseClick() {
    // Closing still collects the plain amount, so declining the offers does not forfeit the
    // income.
    GetReward(1);
}

void OfflineForm::OnDiamondGetClick() {
    // Passes false for the tip because the else branch shows a message of its own.
    if (PayDiamonds(kDiamondPrice, false)) {
        GetReward(kDiamondMultiple);
        Report(AnalyticsEvent::OfflineIncomeByDiamonds);
    } else {
        UiManager::Instance().ShowMsgForm("钻石不足");
    }
    PlayClick();
}

void OfflineForm::OnVideoGetClick() {
    // Nothing is paid until WatchAd runs this, so an advertisement that earns nothing leaves the
    // income owed.
    WatchAd([this] {
        GetReward(kAdMultiple);
        Report(AnalyticsEvent::OfflineIncomeByAd);
    });
    PlayClick();
}

void OfflineForm::GetReward(int num) {
    // The coins follow what Pay returns, not the amount on display.
    FlyCoins(OfflineIncome::Pay(num));
    PlayClick();
    Close();
}

}  // namespace Tarvok

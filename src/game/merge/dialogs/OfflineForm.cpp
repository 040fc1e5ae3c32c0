#include "game/merge/dialogs/OfflineForm.h"

#include <array>

#include "engine/ui/Text.h"
#include "framework/SettingComponent.h"
#include "game/common/MathUtils.h"
#include "game/common/TimeUtils.h"
#include "game/framework_layer/UiManager.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// The share paid in each hour away; the last holds from then on.
constexpr std::array rewardRoi = {0.5f, 0.3f, 0.2f, 0.15f, 0.1f, 0.05f, 0.03f, 0.02f, 0.01f};
constexpr int kMinutesInHour = 60;
constexpr float kSecondsInMinute = 60;

constexpr int kDiamondPrice = 10;
constexpr int kDiamondMultiple = 2;
constexpr int kAdMultiple = 3;

std::string TimeStamp() {
    return TimeUtils::IsNetTime() ? std::to_string(TimeUtils::CurrentNetTimeLong()) : "";
}

}  // namespace

double OfflineGold(double goldPerSecond, int minutes) {
    double gold = 0;
    for (size_t hour = 0; minutes > 0; ++hour, minutes -= kMinutesInHour) {
        const float share = rewardRoi[std::min(hour, rewardRoi.size() - 1)];
        gold += goldPerSecond * (share * static_cast<float>(std::min(minutes, kMinutesInHour)) * kSecondsInMinute);
    }
    return gold;
}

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
    const int* minutes = UserDataAs<int>(userData);
    gold = OfflineGold(PlayerService::Instance().CurrentGoldIncome(), minutes ? *minutes : 0);
    m_goldText->SetText(MathUtils::GetFormattedData(gold, 2));
    GMDictionaryData::Instance().SetValue(Constant::DataKey::OfflineTime, TimeStamp());
    Report(AnalyticsEvent::OfflineDialogOpened);
    OfferAd(AdPlace::OfflineIncome);
}

void OfflineForm::OnCloseClick() {
    GetReward(1);
}

void OfflineForm::OnDiamondGetClick() {
    if (PayDiamonds(kDiamondPrice, false)) {
        GetReward(kDiamondMultiple);
        Report(AnalyticsEvent::OfflineIncomeByDiamonds);
    } else {
        UiManager::Instance().ShowMsgForm("钻石不足");
    }
    PlayClick();
}

void OfflineForm::OnVideoGetClick() {
    WatchAd([this] {
        GetReward(kAdMultiple);
        Report(AnalyticsEvent::OfflineIncomeByAd);
    });
    PlayClick();
}

void OfflineForm::GetReward(int num) {
    PlayerService::Instance().AddGold(gold * num);
    GameEntry::Setting().SetString(Constant::DataKey::OfflineTime, TimeStamp());
    FlyCoins(gold * num);
    PlayClick();
    Close();
}

}  // namespace Tarvok

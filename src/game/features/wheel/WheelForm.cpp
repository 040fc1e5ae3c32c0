#include "game/features/wheel/WheelForm.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "game/features/Prizes.h"
#include "game/features/wheel/EventGashaView.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UiManager.h"
#include "game/merge/dialogs/GetPrizeForm.h"

namespace Tarvok {

void WheelForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, GashaView);
    TARVOK_HANDLER(binder, OnClickClose);
}

void WheelForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    GashaView->Init();
    GashaView->OnGetPrize = [this](int prize, bool isAd) { OnGashaGet(prize, isAd); };
    Application::OnQuit(this, [this] { SettleSpin(); });
}

void WheelForm::Award(PrizeInfo prize, std::function<void()> onGranted) {
    m_owed = Prizes::Give(std::move(prize), [form = Ref<WheelForm>(this), onGranted] {
        if (form) form->m_owed.reset();
        onGranted();
    });
}

void WheelForm::SettleSpin() {
    GashaView->FinishRolling();
    const std::optional<PrizeInfo> prize = std::exchange(m_owed, {});
    if (!prize) return;
    GetPrizeForm::Pay(*prize);
    prize->OnGetFinish(false);
}

void WheelForm::OnClickClose() {
    if (GashaView->IsRolling()) return;
    SoundExtension::PlayUISound(UISoundId::Click);
    Close(true);
}

bool WheelForm::RequireNetwork() {
    if (Device::IsNetworkReachable()) return true;
    UiManager::Instance().ShowMsgForm("请检查您的网络...");
    return false;
}

}  // namespace Tarvok

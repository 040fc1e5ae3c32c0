/*
 * Ties a lottery wheel to a form and keeps track of the prize between the decision and the grant.
 * The wheel's two callbacks go to the derived form, which can record the prize with Owe and open
 * the pop-up with Award. On quitting, SettleSpin ends a running spin and pays what the pop-up has
 * not granted.
 */
#include "game/features/wheel/WheelForm.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "game/common/UiManager.h"
#include "game/features/OwedPrizes.h"
#include "game/features/Prizes.h"
#include "game/features/wheel/EventGashaView.h"
#include "game/framework_layer/SoundExtension.h"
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
    GashaView->OnDecide = [this](int prize, bool isAd) { OnGashaDecided(prize, isAd); };
    GashaView->OnGetPrize = [this](int prize, bool isAd) { OnGashaGet(prize, isAd); };
    Application::OnQuit(this, [this] { SettleSpin(); });
}

void WheelForm::Owe(int slot) {
    // Settling the earlier debt first keeps one spin from owing two prizes.
    OwedPrizes::Settle(m_owedId);
    m_decided = PrizeOf(slot);
    m_owedId = OwedPrizes::Owe(m_decided);
}

void WheelForm::Award(std::function<void()> onGranted) {
    // The debt now belongs to the callback, so an Owe for the next spin cannot settle it before
    // the pop-up grants it.
    const int owedId = std::exchange(m_owedId, 0);
    m_owed = Prizes::Give(m_decided, [form = Ref<WheelForm>(this), owedId, onGranted] {
        OwedPrizes::Settle(owedId);
        if (form) form->m_owed.reset();
        onGranted();
    });
}

void WheelForm::SettleSpin() {
    // Has to come first: it can reach OnGashaGet and through it Award, which fills m_owed.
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

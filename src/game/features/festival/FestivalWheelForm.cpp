/*
 * Holds what the two festival screens with a wheel share, along with the smaller of them and its
 * tip form. SpinWheel starts a roll, OnGashaDecided takes the charge and owes the prize, and
 * OnGashaGet awards it and gives the buttons back. The flag handed to SpinWheel comes back in
 * OnGashaDecided, and its meaning is up to each form's IsFree.
 */
#include "game/features/festival/FestivalWheelForm.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "framework/EventComponent.h"
#include "game/common/UIUtils.h"
#include "game/common/UiManager.h"
#include "game/features/Prizes.h"
#include "game/features/wheel/EventGashaView.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/SDKComponent.h"
#include "game/player/FestivalEventData.h"
#include "game/player/HintEvents.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

TARVOK_COMPONENT(EventGashaForm)
TARVOK_COMPONENT(EventTipForm)

void FestivalWheelForm::OpenWheel() {
    GashaView->OnOpen();
    ShowSkinSlot();
}

// A skin that has been won stays under the pointer until now. An advertisement that has been watched is owed what a
// spin without an answer wins, until the answer comes.
void FestivalWheelForm::SpinWheel(bool flag) {
    // This comes first, so a press during a roll neither changes the skin slot nor owes another
    // prize.
    if (GashaView->IsRolling()) return;
    ShowSkinSlot();
    if (!IsFree(flag)) Owe(EventGashaView::kFallbackPrize);
    GashaView->OnGasha(flag);
}

bool FestivalWheelForm::RequireFestival(const char* endedMessage) {
    const LiveEventState state = FestivalEventData::Instance().EventState;
    if (state == LiveEventState::Running) return true;
    UiManager::Instance().ShowMsgForm(state == LiveEventState::NotStarted ? "活动尚未开始" : endedMessage);
    return false;
}

// The charge is taken with the prize owed for it.
void FestivalWheelForm::OnGashaDecided(int TargetReward, bool flag) {
    FestivalEventData& festival = FestivalEventData::Instance();
    // A day that began during the spin has brought new counters, with no charge to take yet.
    if (IsFree(flag) && festival.GetGasha < festival.CanGasha) {
        festival.TakeCharge();
    }
    Owe(TargetReward);
}

void FestivalWheelForm::OnGashaGet(int /*TargetReward*/, bool /*flag*/) {
    // The award can finish after the form has gone. The event is fired in either case, but the
    // wheel is touched only while the form still exists.
    Award([form = Ref<FestivalWheelForm>(this)] {
        GameEntry::Event().Fire(form.Get(), EventHintEventArgs{});
        if (!form) return;
        form->GashaView->RefreshGashaButton();
        form->GashaView->SetButtonEnable(true);
    });
}

// In the order of the slots of assets/pieces/Festival/Wheel.yaml.
PrizeInfo FestivalWheelForm::PrizeOf(int slot) const {
    using namespace Prizes;
    // The gift card is handled first because the array below has no entry for it; its text is the
    // code that the wheel holds.
    if (slot == EventGashaView::JDCardID)
        return {.PrizeType = PrizeKind::Physical,
                .PrizeId = PrizeIds::kGiftCard,
                .SubText = GashaView->CDKey,
                .FastGet = true};
    // The position in the array is the slot number: slot 1 is the skin, or 100 diamonds for a
    // player who owns it, and slot 7 is five lottery pieces. A number past the end throws.
    const std::array prizes = {
        Diamonds(10),       OffersSkin() ? Skin(GashaView->PrizeBallId) : Diamonds(100),
        SpeedUp(120),       ReviveProps(1),
        HalfHourOfIncome(), Diamonds(50),
        DoubleIncome(120),  LotteryPieces(5),
    };
    return prizes.at(slot);
}

void FestivalWheelForm::Bind(Binder& binder) {
    WheelForm::Bind(binder);
    TARVOK_BIND(binder, SkinOffer, SkinSubstitute);
}

bool FestivalWheelForm::OffersSkin() const {
    return !PlayerService::Instance().HasSkin(GashaView->PrizeBallId);
}

// Exactly one of the two nodes is visible, by the same test that PrizeOf uses, so the picture
// matches the prize as long as ownership does not change in between.
void FestivalWheelForm::ShowSkinSlot() const {
    SkinOffer->SetActive(OffersSkin());
    SkinSubstitute->SetActive(!OffersSkin());
}

void EventGashaForm::Bind(Binder& binder) {
    FestivalWheelForm::Bind(binder);
    TARVOK_BIND(binder, GashaCanvas, ParticleRoot);
    TARVOK_HANDLER(binder, OnGasha);
    TARVOK_HANDLER(binder, OnTipButton);
}

void EventGashaForm::OnOpen(const UserData& userData) {
    FestivalWheelForm::OnOpen(userData);
    OpenWheel();
}

void EventGashaForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    FestivalWheelForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The particles are ordered relative to the canvas, so this is repeated after each change of
    // depth, once the base has handled it.
    UIUtils::SetParticleOrder(GashaCanvas->GetNode(), ParticleRoot, 1);
}

void EventGashaForm::OnGasha() {
    if (!RequireFestival("活动已经结束")) return;
    // The first spin needs no advertisement and passes true; later ones pass false once theirs has
    // been watched.
    if (FestivalEventData::Instance().GetGasha < 1) return SpinWheel(true);
    GameEntry::SDK().ShowAD(this, AdPlace::FestivalWheel, [this] { SpinWheel(false); });
}

void EventGashaForm::OnTipButton() {
    UIExtension::OpenUIForm(UIFormId::EventTipForm);
}

void EventTipForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_HANDLER(binder, OnClickClose);
}

void EventTipForm::OnClickClose() {
    SoundExtension::PlayUISound(UISoundId::Click);
    Close(true);
}

}  // namespace Tarvok

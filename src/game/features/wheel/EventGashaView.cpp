/*
 * Runs the buttons, the countdown and the prize picks of a wheel or gasha machine. Opening it
 * brings the day and the charges up to date and then sets the buttons; while the countdown is
 * visible, each frame sets them again. The festival data holds the charges, and the mode decides
 * whether they matter. The advertisement button, timer box and tip node may be absent, but the
 * mode that is neither Free nor Task needs the first two and the timer text.
 */
#include "game/features/wheel/EventGashaView.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventComponent.h"
#include "game/features/GreenButton.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/features/wheel/WheelRules.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/TimeUtils.h"
#include "game/player/FestivalEventData.h"
#include "game/player/HintEvents.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr Vec2 kAdButtonAlone{0, -360};
constexpr Vec2 kAdButtonUnderCountdown{0, -380};

bool HasCharge(const FestivalEventData& festival) {
    // Compares the spins taken with the spins granted: 1 of 2 leaves a charge, 2 of 2 does not.
    return festival.GetGasha < festival.CanGasha;
}

bool IsCharging(const FestivalEventData& festival) {
    // Time counts only once the granted charges are used up, and stops mattering when the most
    // that can be granted has been reached.
    return !HasCharge(festival) && festival.CanGasha < FestivalEventData::MaxGasha;
}

// Whatever times the saves and the server's clock hold, the countdown is no longer than a charge takes.
int64_t SecondsToNextCharge(const FestivalEventData& festival) {
    // Summed as doubles, so extreme saved times cannot overflow an integer.
    const double toEnd = static_cast<double>(festival.GashaTimeStamp) + FestivalEventData::kSecondsPerCharge -
                         static_cast<double>(TimeUtils::CurrentNetTimeLong());
    return Saturate<int64_t>(TimeUtils::LeftOf(toEnd, FestivalEventData::kSecondsPerCharge));
}

int AnyOf(const std::vector<int>& candidates) {
    if (candidates.empty()) return EventGashaView::kNone;
    // Relies on the upper bound being exclusive, as the result is used as an index.
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

TARVOK_COMPONENT(EventGashaView)

void EventGashaView::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, PrizeNum, GiftCardSlot, WeightPrize, PrizeBallId, PrizePieceId, UseNetRolling, GashaMode);
    TARVOK_BIND(binder, RollingTable, GashaRoot, GashaActiveImage, GashaButton, AdGashaButton, TimerBox, TimerText,
                ButtonMask, Tip);
    TARVOK_HANDLER(binder, OnTip);
    TARVOK_HANDLER(binder, OnCloseTip);
}

void EventGashaView::Init() {
    // A rolling table starts at a fixed position and is drawn at once; otherwise the start is a
    // random whole position below the number of prizes.
    if (RollingTable) {
        pos = 0.5f;
        ActiveId = WheelRules::SlotAt(pos, PrizeNum);
        return PosToView(pos);
    }
    pos = static_cast<float>(Random::Range(0, PrizeNum));
}

void EventGashaView::OnOpen() {
    FestivalEventData& festival = FestivalEventData::Instance();
    festival.RefreshDay();
    // The charges must be current before the buttons are chosen from them.
    festival.RefreshCanGasha();
    RefreshGashaButton();
    SetButtonEnable(true);
}

void EventGashaView::Update() {
    if (TimerBox && TimerBox->IsActiveSelf()) RefreshGashaButton();
}

void EventGashaView::RefreshGashaButton() {
    FestivalEventData& festival = FestivalEventData::Instance();
    // Outside a running festival, or in Free mode, the spin is open without charges, so neither
    // the advertisement nor the countdown is needed.
    if (!festival.IsRunning() || GashaMode == EventGashaMode::Free) {
        ShowSpinButtons(true, false);
        if (TimerBox) TimerBox->SetActive(false);
        return;
    }
    // This mode offers no advertisement and no countdown: without a charge the button is simply
    // hidden.
    if (GashaMode == EventGashaMode::Task) return GashaButton->SetActive(HasCharge(festival));

    // The countdown has run out, so the charges are brought up to date and the hint is told. The
    // conditions are read again below, because a new charge swaps the buttons and hides the timer.
    if (IsCharging(festival) && SecondsToNextCharge(festival) <= 0) {
        festival.RefreshCanGasha();
        GameEntry::Event().Fire(this, EventHintEventArgs{});
    }
    ShowSpinButtons(HasCharge(festival), !HasCharge(festival));
    ShowCountdown(IsCharging(festival));
    if (IsCharging(festival)) TimerText->SetText(WheelRules::CountdownText(SecondsToNextCharge(festival)));
}

void EventGashaView::ShowSpinButtons(bool free, bool byAd) {
    GashaButton->SetActive(free);
    if (AdGashaButton) AdGashaButton->SetActive(byAd);
}

void EventGashaView::ShowCountdown(bool shown) {
    // Called each frame during the countdown, so the button is moved only on a change: 20 units
    // lower while the timer shows.
    if (TimerBox->IsActiveSelf() == shown) return;
    AdGashaButton->GetNode()->SetAnchoredPosition(shown ? kAdButtonUnderCountdown : kAdButtonAlone);
    TimerBox->SetActive(shown);
}

void EventGashaView::SetButtonEnable(bool enable) {
    ButtonMask->SetActive(!enable);
    for (Button* button : {GashaButton.Get(), AdGashaButton.Get()})
        if (button) ShowGreenButton(*button, enable, false);
}

void EventGashaView::OnTip() {
    // A view without its own tip node opens the shared form instead.
    if (Tip) return Tip->SetActive(true);
    UIExtension::OpenUIForm(UIFormId::EventTipForm);
}

void EventGashaView::OnCloseTip() {
    if (Tip) return Tip->SetActive(false);
    if (UGuiForm* form = UIExtension::GetUIForm(UIFormId::EventTipForm)) form->Close(true);
}

int EventGashaView::RandomGashaBall(const std::vector<int>& ballIds) {
    std::vector<int> candidates = ballIds;
    // Skins already owned drop out, and if none is left the result is kNone.
    std::erase_if(candidates, [](int ballId) { return PlayerService::Instance().HasSkin(ballId); });
    return AnyOf(candidates);
}

// The two lists run in parallel, so there must be a puzzle id for each prize. The result is a
// prize id: with prizes 4 and 5 for puzzles 1 and 2, and only puzzle 2 lacking pieces, it is 5.
int EventGashaView::RandomPiece(const std::vector<int>& prizeIds, const std::vector<int>& puzzleIds) {
    std::vector<int> candidates;
    for (size_t i = 0; i < prizeIds.size(); ++i)
        if (Puzzles::LacksPieces(puzzleIds.at(i))) candidates.push_back(prizeIds[i]);
    return AnyOf(candidates);
}

}  // namespace Tarvok

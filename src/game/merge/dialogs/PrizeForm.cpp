/*
 * Runs the buttons of a prize pop-up and turns a press into a grant. A derived class names the
 * leading record in Lead and hands out the prizes in Give, while GetReward works out the
 * multiplier between them. Both get buttons end in Close, the advertised one after the
 * advertisement has been watched.
 */
#include "game/merge/dialogs/PrizeForm.h"

#include "engine/ui/Text.h"
#include "game/common/GMDebug.h"
#include "game/player/Amounts.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"

namespace Tarvok {

void PrizeForm::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_BIND(binder, CloseButton, AdGetButton, GetButtonText);
    TARVOK_HANDLER(binder, OnGet);
    TARVOK_HANDLER(binder, OnAdGet);
    TARVOK_HANDLER(binder, OnClickClose);
}

void PrizeForm::ShowButtons() {
    const PrizeInfo& lead = Lead();
    CloseButton->SetActive(lead.CloseButton);
    AdGetButton->SetActive(lead.AdGetDouble);
    if (lead.AdGetDouble) OfferAd(AdPlace::DoublePrize);
    GetButtonText->SetText(lead.OverrideGetButton ? lead.OverrideGetText : "领 取");
}

void PrizeForm::OnGet() {
    const PrizeInfo& lead = Lead();
    // An override replaces the grant altogether. Otherwise a FastGet prize, granted at the
    // opening, passes as JustShow, so the button flies it without paying twice.
    if (!lead.OverrideGetButton)
        GetReward(false, lead.FastGet);
    else if (lead.OnOverrideGet)
        lead.OnOverrideGet();
    Close(true);
}

void PrizeForm::OnAdGet() {
    WatchAd([this] {
        GetReward(true, false);
        Close(true);
    });
}

void PrizeForm::OnClickClose() {
    PlayClick();
    Close(true);
}

// The advertisement doubles the total either way: a prize granted at the opening is granted once more.
void PrizeForm::GetReward(bool AdGet, bool JustShow) {
    const PrizeInfo& lead = Lead();
    // For 50 diamonds the advertisement pays 2 × 50 at once, or with FastGet 1 × 50 on top of the
    // 50 from the opening: 100 both ways.
    Give({AdGet, JustShow, AdGet && !lead.FastGet ? 2 : 1});
    if (lead.OnGetFinish && !JustShow) lead.OnGetFinish(AdGet);
}

void PrizeForm::GiveDiamonds(const PrizeInfo& prize, const Grant& grant) const {
    // Widening before the product keeps a large count from overflowing an int.
    const int64_t diamonds = int64_t{prize.PrizeCount} * grant.multiplier;
    if (!grant.justShow) PlayerService::Instance().AddDiamond(diamonds);
    if (grant.Flies(prize)) FlyDiamonds(static_cast<double>(diamonds));
}

void PrizeForm::GivePieces(int slot, int count) {
    PieceData& pieces = PieceData::Instance();
    std::vector<int32_t>& held = *pieces.GetCommonPieceList(PieceData::kLotteryPieces);
    if (slot < 0 || slot >= std::ssize(held)) return GMDebug::LogError("There is no piece slot {}.", slot);
    // The sum stops at the limit of the type rather than wrapping round to a negative count.
    held[slot] = SaturatingAdd(held[slot], count);
    pieces.Save();
}

bool PrizeForm::IsBall(const PrizeInfo& prize) {
    return prize.PrizeType == PrizeKind::Skin || prize.PrizeType == PrizeKind::ShownBall;
}

}  // namespace Tarvok

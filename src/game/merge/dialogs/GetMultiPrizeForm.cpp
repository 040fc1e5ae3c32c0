/*
 * Lays out a list of prizes in slots and grants them together. OnOpen copies the list and Show
 * fills one slot per prize; Give later walks the same list, so one index stands for a prize and
 * its slot. Pieces are drawn at random while granting, not while showing, and an exchange draw
 * then puts its result into the slot.
 */
#include "game/merge/dialogs/GetMultiPrizeForm.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/UIUtils.h"
#include "game/common/WeightRandomUtility.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/player/FestivalEventData.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

constexpr int kFirstPiecePicture = 2;

}  // namespace

TARVOK_COMPONENT(GetMultiPrizeForm)

TARVOK_COMPONENT(PrizeSlot)

void PrizeSlot::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, image, shadow, subImage, text);
}

void GetMultiPrizeForm::Bind(Binder& binder) {
    PrizeForm::Bind(binder);
    TARVOK_BIND(binder, Slots);
}

void GetMultiPrizeForm::OnOpen(const UserData& userData) {
    PrizeForm::OnOpen(userData);
    const auto* prizes = UserDataAs<std::vector<PrizeInfo>>(userData);
    // Lead takes the front of the list, so an empty list must not get past this point.
    if (!prizes || prizes->empty()) {
        GMDebug::LogError("GetMultiPrizeForm was opened without prizes.");
        return Close(true);
    }
    // A copy, because Show writes texts into the records.
    InfoList = *prizes;
    SoundExtension::PlayUISound(UISoundId::Prize);

    ShowButtons();
    // Runs over the slots, not the prizes: with 2 prizes and 4 slots the last two are switched
    // off. Prizes beyond the last slot are not shown, but Give still goes through them.
    for (int i = 0; PrizeSlot* slot = Slot(i); ++i) {
        slot->SetActive(i < std::ssize(InfoList));
        slot->subImage->SetActive(false);
        if (slot->GetNode()->IsActiveSelf()) Show(InfoList[i], *slot);
    }
    // The first prize decides for the whole list. This has to follow the loop, which would hide
    // the piece that an exchange draw puts into subImage.
    if (Lead().FastGet) GetReward(false, false);
}

PrizeSlot* GetMultiPrizeForm::Slot(int index) const {
    return index < std::ssize(Slots) ? Slots[index].Get() : nullptr;
}

void GetMultiPrizeForm::Show(PrizeInfo& prize, const PrizeSlot& slot) {
    Image* image = slot.image;
    image->SetActive(true);
    slot.shadow->SetActive(IsBall(prize));
    if (IsBall(prize)) {
        const DRBall& ball = BallDisplay::Row(prize.PrizeId);
        prize.MainText = ball.BallName;
        BallDisplay::ShowIcon(image, ball);
    } else if (prize.PrizeType == PrizeKind::Diamonds) {
        prize.MainText = fmt::format("钻石+{}", prize.PrizeCount);
        UIUtils::UpdateImage(image, "Activity/activity_baoshi_1");
    } else if (prize.PrizeType == PrizeKind::Pieces) {
        prize.MainText = fmt::format("x{}", prize.PrizeCount);
        UIUtils::UpdateImage(image, "Activity/activity_tongyongsuipian_1");
    } else if (prize.PrizeType == PrizeKind::ExchangePieces) {
        prize.MainText = fmt::format("x{}", prize.PrizeCount);
        UIUtils::UpdateImage(image, "Activity/activity_guoqingdenglong_1");
    } else {
        // Other kinds get no picture, but the text that came with the prize is still shown.
        image->SetActive(false);
    }
    slot.text->SetText(prize.MainText);
}

void GetMultiPrizeForm::Give(const Grant& grant) {
    for (int i = 0; i < std::ssize(InfoList); ++i) {
        const PrizeInfo& prize = InfoList[i];
        if (prize.PrizeType == PrizeKind::Diamonds) GiveDiamonds(prize, grant);
        // A skin is handed over even with justShow, unlike the pieces below.
        if (prize.PrizeType == PrizeKind::Skin) PlayerService::Instance().GetSkin(prize.PrizeId);
        if (grant.justShow) continue;
        if (prize.PrizeType == PrizeKind::Pieces) DrawPuzzlePieces(prize.PrizeCount);
        // Past the last slot this passes null; the pieces are still given and only the picture is
        // left out.
        if (prize.PrizeType == PrizeKind::ExchangePieces) DrawExchangePieces(prize.PrizeCount, Slot(i));
    }
}

// Each goes to one of the puzzles that still lack a piece.
void GetMultiPrizeForm::DrawPuzzlePieces(int draws) {
    PieceData& pieces = PieceData::Instance();
    // A reference, so the draws below change the player's own list, which Save then stores.
    std::vector<int32_t>& held = *pieces.GetCommonPieceList(PieceData::kPuzzlePieces);
    for (int draw = 0; draw < draws; ++draw) {
        // Built anew for each draw, since the one before may have filled a puzzle.
        std::vector<int> weights;
        weights.reserve(PieceData::kPuzzleCount);
        // A puzzle weighs 1 while it lacks a piece, else 0. If kPieceCount were 9, 6 common and 2
        // unique pieces would give 1, and one more piece would give 0.
        for (int puzzle = 0; puzzle < PieceData::kPuzzleCount; ++puzzle)
            weights.push_back(held[puzzle] + std::ssize(*pieces.GetUniquePieceList(puzzle)) < Puzzles::kPieceCount ? 1
                                                                                                                   : 0);
        const int drawn = WeightRandomUtility::WeightRandom(weights);
        // A negative index is taken to mean that nothing can be drawn, and the remaining draws are
        // dropped.
        if (drawn < 0) break;
        ++held[drawn];
    }
    pieces.Save();
    FestivalEventData::Instance().ForgetPuzzlesPickedUp();
}

void GetMultiPrizeForm::DrawExchangePieces(int draws, const PrizeSlot* slot) {
    // The pool stays the same for all the draws, so one piece can come up more than once.
    const auto pool = GameEntry::DataTable().GetDataTable<DRWeightRandomItem>()->GetDataRows(
        [](const DRWeightRandomItem& row) { return row.ItemType == WeightItemType::kPuzzlePiece; });
    const DRWeightRandomItem* last = nullptr;
    for (int draw = 0; draw < draws; ++draw) {
        const int drawn = WeightRandomUtility::WeightRandom(pool, &DRWeightRandomItem::Weight);
        if (drawn < 0) break;
        last = pool[drawn];
        GivePieces(last->ItemId, 1);
    }
    FestivalEventData::Instance().ForgetExchangePiecesPickedUp();
    if (!last || !slot) return;
    slot->subImage->SetActive(true);
    // Several draws leave only the last piece pictured. The picture number is the item id plus
    // kFirstPiecePicture, so id 3 takes number 5.
    UIUtils::UpdateImage(slot->subImage.Get(),
                         fmt::format("Activity/activity_guoqingdenglong_{}", last->ItemId + kFirstPiecePicture), true);
}

}  // namespace Tarvok

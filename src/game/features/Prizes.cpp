/*
 * Builds prize records and hands them to the prize pop-up. Give saves a skin at once, hangs the
 * rest of the work on the record's callback, and then opens the form with it.
 */
#include "game/features/Prizes.h"

#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/PlayerService.h"

namespace Tarvok::Prizes {
namespace {

PrizeInfo Doublable(PrizeKind kind, int id, int count) {
    return {.PrizeType = kind, .PrizeId = id, .PrizeCount = count, .AdGetDouble = true};
}

}  // namespace

PrizeInfo Diamonds(int count) {
    return Doublable(PrizeKind::Diamonds, 0, count);
}

PrizeInfo ReviveProps(int count) {
    return Doublable(PrizeKind::ReviveProps, 0, count);
}

PrizeInfo LotteryPieces(int count) {
    return Doublable(PrizeKind::Pieces, 0, count);
}

PrizeInfo SpeedUp(int seconds) {
    return Doublable(PrizeKind::Boost, PrizeIds::kSpeedUp, seconds);
}

PrizeInfo DoubleIncome(int seconds) {
    return Doublable(PrizeKind::Boost, PrizeIds::kDoubleIncome, seconds);
}

PrizeInfo HalfHourOfIncome() {
    // For income gold the count is a time in seconds, here 1800.
    PrizeInfo prize = Doublable(PrizeKind::Gold, PrizeIds::kIncomeGold, 30 * 60);
    prize.MainText = "半小时收益";
    return prize;
}

PrizeInfo Skin(int ballId) {
    return {.PrizeType = PrizeKind::Skin, .PrizeId = ballId, .FastGet = true};
}

// The pop-up opens in a later frame, and a skin has to be saved in this one, with whatever earned it.
PrizeInfo Give(PrizeInfo prize, std::function<void()> onGranted) {
    if (prize.PrizeType == PrizeKind::Skin) PlayerService::Instance().GetSkin(prize.PrizeId);
    // The callback holds copies, since it can run after this call and its parameter are gone. It
    // tests `onGranted` because calling an empty function would throw.
    prize.OnGetFinish = [onGranted, kind = prize.PrizeType, id = prize.PrizeId](bool /*byAd*/) {
        if (onGranted) onGranted();
        // The skin is already owned by now; this step only puts it into use.
        if (kind == PrizeKind::Skin) SynthesisHelper::Instance().SetUserBall(id);
    };
    UIExtension::OpenUIForm(UIFormId::GetPrizeForm, prize);
    return prize;
}

}  // namespace Tarvok::Prizes

/*
 * Runs a prize wheel that is paid for with pieces and whose skin slot gains weight with each miss
 * in a row. OnOpen fills BallIdList, which feeds both the showcase and the draw of the skin on
 * offer. A press takes and saves the pieces, then OfferSkin sets the skin and its weight, and only
 * then does the wheel spin. OnGashaDecided updates the count of misses and records the prize as
 * owed, and OnGashaGet awards it and frees the wheel's buttons.
 */
#include "game/features/skin_lottery/SkinRetroForm.h"

#include <algorithm>
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/UiManager.h"
#include "game/features/Prizes.h"
#include "game/features/wheel/EventGashaView.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/online/SDKComponent.h"
#include "game/player/HintEvents.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

std::vector<int> OfferedBalls() {
    const PlayerService& player = PlayerService::Instance();
    const bool isConfigured = !player.GetConfiguration(SkinRetroData::kConfigurationKey).empty();
    // The configured list is used unless there is no configuration and the event test is on. The
    // test list leaves out skins already owned, so it can be empty.
    if (isConfigured || !GameEntry::Config().IsInSkinRetroEventTest) return SkinRetroData::ConfiguredBallIds();
    std::vector<int> ballIds;
    for (const DRBall* ball : GameEntry::DataTable().GetDataTable<DRBall>()->GetAllDataRows())
        if (ball->TypeMark == BallTypeMark::kLottery && !player.HasSkin(ball->Id)) ballIds.push_back(ball->Id);
    return ballIds;
}

constexpr Color kOwnedTint{0.55f, 0.55f, 0.6f, 1};

}  // namespace

TARVOK_COMPONENT(SkinRetroForm)

void SkinRetroForm::Bind(Binder& binder) {
    WheelForm::Bind(binder);
    TARVOK_BIND(binder, SkinPrizeId, PieceCount, SkinImage, OtherSkinImages, NoSkin, OwnedMarks);
    TARVOK_HANDLER(binder, OnGasha);
}

void SkinRetroForm::OnInit(const UserData& userData) {
    WheelForm::OnInit(userData);
    // The base weight is read before OfferSkin first overwrites the slot; read later, it would
    // already include misses.
    SkinOriiginWeight = GashaView->WeightPrize.at(SkinPrizeId);
}

void SkinRetroForm::OnOpen(const UserData& userData) {
    WheelForm::OnOpen(userData);
    GameEntry::SDK().OnEvent(AnalyticsEvent::SkinLotteryOpened);
    SkinRetroData& lottery = SkinRetroData::Instance();
    lottery.RefreshDay();
    lottery.MarkShown();
    GashaView->OnOpen();
    BallIdList = OfferedBalls();
    ShowSkins();
    RefreshPieceCount();
}

// A skin that the player has won stays in the showcase, dimmed and ticked.
void SkinRetroForm::ShowSkins() {
    // Index 0 is SkinImage and the others follow, so three skins fill SkinImage and the first two
    // of OtherSkinImages, and the remaining images are hidden. OwnedMarks needs an entry for each
    // skin shown, as at() throws beyond its end.
    const auto show = [this](Image* image, size_t index) {
        image->SetActive(index < BallIdList.size());
        if (index >= BallIdList.size()) return;
        BallDisplay::ShowIcon(image, BallDisplay::Row(BallIdList[index]));
        const bool isOwned = PlayerService::Instance().HasSkin(BallIdList[index]);
        image->SetColor(isOwned ? kOwnedTint : kWhite);
        OwnedMarks.at(index)->SetActive(isOwned);
    };
    show(SkinImage, 0);
    for (size_t i = 0; i < OtherSkinImages.size(); ++i) show(OtherSkinImages[i], i + 1);
    NoSkin->SetActive(BallIdList.empty());
}

void SkinRetroForm::RefreshPieceCount() {
    PieceCount->SetText(std::to_string(PieceData::Instance().LotteryPieces()));
}

void SkinRetroForm::OnGasha(bool IsAd) {
    // A press during a roll ends here, before the network check and before any pieces are taken.
    if (GashaView->IsRolling() || !RequireNetwork()) return;
    PieceData& pieces = PieceData::Instance();
    if (pieces.LotteryPieces() < SkinRetroData::kPiecesPerSpin) {
        SoundExtension::PlayUISound(UISoundId::Refuse);
        return UiManager::Instance().ShowMsgForm("购买失败：碎片不足");
    }
    SoundExtension::PlayUISound(UISoundId::Purchase);
    pieces.LotteryPieces() -= SkinRetroData::kPiecesPerSpin;
    pieces.Save();
    RefreshPieceCount();
    // The skin and its weight must be set before the wheel spins, because the spin draws from
    // them.
    OfferSkin();
    GashaView->OnGasha(IsAd);
    GameEntry::SDK().OnEvent(AnalyticsEvent::SkinLotteryTurn);
}

void SkinRetroForm::OfferSkin() {
    GashaView->PrizeBallId = EventGashaView::RandomGashaBall(BallIdList);
    const bool hasSkin = GashaView->PrizeBallId != EventGashaView::kNone;
    if (!hasSkin) SkinRetroData::Instance().SetMisses(0);
    const int misses = std::max(SkinRetroData::Instance().GashaFailTimes, 0);
    // The sum starts from the base weight each time, so misses are not added twice: a base of 20
    // after 3 misses gives 23. Without a skin to offer the slot weighs 0.
    GashaView->WeightPrize.at(SkinPrizeId) = hasSkin ? SaturatingAdd(SkinOriiginWeight, misses) : 0;
}

// The wheel decides at once, so this is the frame that takes the pieces.
void SkinRetroForm::OnGashaDecided(int TargetReward, bool /*IsAd*/) {
    // A spin counts as a miss only if a skin was on offer. Winning it, or having none to win, sets
    // the count back to 0.
    const bool missedSkin = TargetReward != kSkinPrize && GashaView->PrizeBallId != EventGashaView::kNone;
    SkinRetroData& lottery = SkinRetroData::Instance();
    lottery.SetMisses(missedSkin ? SaturatingAdd(lottery.GashaFailTimes, 1) : 0);
    Owe(TargetReward);
}

void SkinRetroForm::OnGashaGet(int TargetReward, bool /*IsAd*/) {
    Award([form = Ref<SkinRetroForm>(this), wheel = GashaView, TargetReward] {
        // The form and the wheel are each tested, since either may be gone by the time the award
        // calls back.
        if (wheel) {
            wheel->RefreshGashaButton();
            wheel->SetButtonEnable(true);
        }
        if (form) form->ShowSkins();
        // Slots count from 0 but are reported from 1, so the skin's slot 7 is sent as 8.
        GameEntry::SDK().OnEvent(AnalyticsEvent::SkinLotteryResult, std::to_string(TargetReward + 1));
        GameEntry::Event().Fire(wheel.Get(), EventHintEventArgs{});
    });
}

// In the order of the lamps of assets/pieces/SkinLottery/Lamps.yaml.
PrizeInfo SkinRetroForm::PrizeOf(int slot) const {
    using namespace Prizes;
    // The position in this list is the slot number, so the skin must stay at index 7 to match
    // kSkinPrize. It names the ball picked by the latest OfferSkin.
    const std::array prizes = {
        Diamonds(10),       SpeedUp(60),  Diamonds(30),      ReviveProps(2),
        HalfHourOfIncome(), Diamonds(60), DoubleIncome(120), Skin(GashaView->PrizeBallId),
    };
    return prizes.at(slot);
}

}  // namespace Tarvok

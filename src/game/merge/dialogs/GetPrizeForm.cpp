/*
 * Shows a single prize and pays it out. OnOpen copies the record, Describe chooses texts and
 * picture by kind, and Give pays through Pay before it sends coins or diamonds flying. Pay is
 * static and works from the record it is given, so a prize can be granted without a dialog. GoldOf
 * serves both the text and the payment, which keeps them on one formula.
 */
#include "game/merge/dialogs/GetPrizeForm.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GMDebug.h"
#include "game/common/GMNotification.h"
#include "game/common/MathUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/UIUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/FlyEvents.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

constexpr Vec2 kPictureSize{300, 300};
constexpr float kDoubledIncome = 2;

// Timed bonuses do not count towards seconds of income.
double GoldOf(const PrizeInfo& prize) {
    // Fixed gold is the amount itself, while other ids count units of current income. At an income
    // of 50 with both skill factors at 1, a count of 60 gives 3000. Income is read at each call,
    // so the same prize can change in worth.
    if (prize.PrizeId == PrizeIds::kFixedGold) return prize.PrizeCount;
    const PlayerService& player = PlayerService::Instance();
    return player.CurrentGoldIncome() * player.GetBaseSkillProperty(SkillID::SPEED_UP) *
           player.GetBaseSkillProperty(SkillID::INCOME) * prize.PrizeCount;
}

// A boost with an id other than these two grants nothing.
void GiveBoost(int boostId, int seconds) {
    if (boostId == PrizeIds::kSpeedUp) SynthesisHelper::Instance().SetDoubleTime(seconds, false);
    if (boostId == PrizeIds::kDoubleIncome)
        PlayerService::Instance().SetSkillProperty(SkillID::INCOME3, kDoubledIncome, seconds);
}

}  // namespace

TARVOK_COMPONENT(GetPrizeForm)

void GetPrizeForm::Bind(Binder& binder) {
    PrizeForm::Bind(binder);
    TARVOK_BIND(binder, PrizeImage, ShadowImage, PrizeMainText, PrizeSubText);
}

void GetPrizeForm::OnOpen(const UserData& userData) {
    PrizeForm::OnOpen(userData);
    const auto* prize = UserDataAs<PrizeInfo>(userData);
    if (!prize) {
        GMDebug::LogError("GetPrizeForm was opened without a prize.");
        return Close(true);
    }
    SoundExtension::PlayUISound(UISoundId::Prize);
    Info = *prize;
    // IsGranted keeps a prize that was granted earlier from being taken again here. There is no
    // return, so the texts and the picture are still filled in.
    if (Info.FastGet && !Info.IsGranted) GetReward(false, false);

    ShowButtons();
    ShadowImage->SetActive(IsBall(Info));
    // Stays hidden unless a Describe step finds a picture, so a kind without one does not show the
    // picture of an earlier prize.
    PrizeImage->SetActive(false);
    // Set again on each opening, because a picture shown at its native size may have changed it.
    PrizeImage->GetNode()->SetSize(kPictureSize);
    Describe();
    // The texts are read only now, as Describe may have replaced them.
    PrizeMainText->SetText(Info.MainText);
    PrizeSubText->SetActive(!Info.SubText.empty());
    PrizeSubText->SetText(Info.SubText);
}

void GetPrizeForm::OnGet() {
    PlayClick();
    PrizeForm::OnGet();
}

void GetPrizeForm::OnAdGet() {
    PlayClick();
    PrizeForm::OnAdGet();
}

void GetPrizeForm::Give(const Grant& grant) {
    // With justShow nothing is paid but a skin, which goes through Pay in either case.
    if (!grant.justShow || Info.PrizeType == PrizeKind::Skin) Pay(Info, grant.multiplier);
    // Pay has no case for the gift card; what happens for it here is this notification.
    if (Info.PrizeType == PrizeKind::Physical && Info.PrizeId == PrizeIds::kGiftCard)
        GMNotification::Instance().Push(this, Constant::Notification::EventId_Home, Constant::Notification::CheckMail);
    // The payment is done by now, and what follows only animates it.
    if (!grant.Flies(Info)) return;
    // Gold granted as the pop-up opened is on the counters already.
    if (Info.PrizeType == PrizeKind::Gold && grant.justShow) FlyShownCoins(this, GoldOf(Info) * grant.multiplier);
    if (Info.PrizeType == PrizeKind::Gold && !grant.justShow) FlyCoins(GoldOf(Info) * grant.multiplier);
    if (Info.PrizeType == PrizeKind::Diamonds) FlyDiamonds(1.0 * Info.PrizeCount * grant.multiplier);
}

void GetPrizeForm::Pay(const PrizeInfo& prize, int multiplier) {
    PlayerService& player = PlayerService::Instance();
    // Multiplied as a double, because 2000000000 times 2 would overflow an int before Saturate
    // could bring it into range.
    const int count = Saturate<int>(1.0 * prize.PrizeCount * multiplier);
    switch (prize.PrizeType) {
        case PrizeKind::Gold: return player.AddGold(GoldOf(prize) * multiplier);
        // Widened to 64 bits before multiplying and not taken from count, so a large sum is not
        // held to the range of int.
        case PrizeKind::Diamonds: return player.AddDiamond(int64_t{prize.PrizeCount} * multiplier);
        case PrizeKind::Skin: return player.GetSkin(prize.PrizeId);
        case PrizeKind::ReviveProps:
            return GMDictionaryData::Instance().SetAddValue(Constant::DataKey::ResurgenceCount, count);
        case PrizeKind::Boost: return GiveBoost(prize.PrizeId, count);
        case PrizeKind::Pieces: return GivePieces(prize.PrizeId, count);
        // Kinds without a case, such as ShownBall and Physical, are shown but pay nothing here.
        default: return;
    }
}

void GetPrizeForm::Describe() {
    switch (Info.PrizeType) {
        case PrizeKind::Gold: return DescribeGold();
        case PrizeKind::Skin:
        case PrizeKind::ShownBall: return DescribeBall();
        case PrizeKind::Boost: return DescribeBoost();
        case PrizeKind::Pieces: return DescribePieces();
        case PrizeKind::Diamonds:
            Info.MainText = fmt::format("钻石+{}", Info.PrizeCount);
            return ShowPicture("Activity/activity_baoshi_1");
        case PrizeKind::ReviveProps:
            Info.MainText = fmt::format("复活道具+{}", Info.PrizeCount);
            return ShowPicture("Activity/activity_fuhuo_1");
        case PrizeKind::Physical:
            // Other physical prizes keep the texts they came with and show no picture.
            if (Info.PrizeId != PrizeIds::kGiftCard) return;
            Info.MainText = "50元京东卡";
            return ShowPicture("Activity/activity_jingdongka_1");
        default: return;
    }
}

void GetPrizeForm::DescribeGold() {
    ShowHomeSprite("home_jinbidui_2");
    if (Info.PrizeId == PrizeIds::kFixedGold) {
        Info.MainText = "金币+" + MathUtils::DoubleToUnit(Info.PrizeCount, 1);
        return;
    }
    // Texts supplied by the caller win. Otherwise the main text gives the seconds and the sub text
    // what they are worth at the present income.
    if (Info.MainText.empty()) Info.MainText = fmt::format("金币{}秒收益", Info.PrizeCount);
    if (Info.SubText.empty()) Info.SubText = MathUtils::GetFormattedData(GoldOf(Info), 2);
}

void GetPrizeForm::DescribeBall() {
    const DRBall& ball = BallDisplay::Row(Info.PrizeId);
    Info.MainText = ball.BallName;
    Info.SubText = StringUtils::Wrap(ball.Describe);
    // Needed here because the ball's icon does not go through ShowPicture or ShowHomeSprite, which
    // switch the image on themselves.
    PrizeImage->SetActive(true);
    BallDisplay::ShowIcon(PrizeImage, ball);
}

void GetPrizeForm::DescribeBoost() {
    if (Info.PrizeId == PrizeIds::kSpeedUp) {
        Info.MainText = fmt::format("收益加速{}秒", Info.PrizeCount);
        ShowHomeSprite("home_jiasu_3");
    } else if (Info.PrizeId == PrizeIds::kDoubleIncome) {
        Info.MainText = fmt::format("收益加倍{}秒", Info.PrizeCount);
        ShowPicture("Activity/activity_jinbi_1");
    }
}

void GetPrizeForm::DescribePieces() {
    if (Info.MainText.empty()) Info.MainText = fmt::format("碎片+{}", Info.PrizeCount);
    Info.SubText.clear();
    // Without the native size the picture keeps the 300 by 300 set in OnOpen.
    ShowPicture("Activity/activity_tongyongsuipian_2", false);
}

void GetPrizeForm::ShowPicture(const std::string& path, bool setNativeSize) const {
    PrizeImage->SetActive(true);
    UIUtils::UpdateImage(PrizeImage.Get(), path, setNativeSize);
}

void GetPrizeForm::ShowHomeSprite(const std::string& name) const {
    PrizeImage->SetActive(true);
    UIUtils::UpdateImageInAtlas(PrizeImage.Get(), "UIHomeAtlas", name, true);
}

}  // namespace Tarvok

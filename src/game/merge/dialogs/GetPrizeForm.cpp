#include "game/merge/dialogs/GetPrizeForm.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GMNotification.h"
#include "game/common/MathUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/UIUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

constexpr Vec2 kPictureSize{300, 300};
constexpr float kDoubledIncome = 2;

}  // namespace

TARVOK_COMPONENT(GetPrizeForm)

void GetPrizeForm::OnInit(const UserData& userData) {
    PrizeForm::OnInit(userData);
    PrizeImage = Get<Image>("PrizeImage");
}

void GetPrizeForm::OnOpen(const UserData& userData) {
    PrizeForm::OnOpen(userData);
    const auto* prize = UserDataAs<PrizeInfo>(userData);
    if (!prize) {
        Log::Error("GetPrizeForm was opened without a prize.");
        return Close(true);
    }
    SoundExtension::PlayUISound(UISoundId::Prize);
    Info = *prize;
    if (Info.FastGet) GetReward(false, false);

    ShowButtons();
    GetGameObject("ShadowImage")->SetActive(IsBall(Info));
    PrizeImage->SetActive(false);
    PrizeImage->GetNode()->SetSize(kPictureSize);
    Describe();
    Get<Text>("PrizeMainText")->SetText(Info.MainText);
    Text* subText = Get<Text>("PrizeSubText");
    subText->SetActive(!Info.SubText.empty());
    subText->SetText(Info.SubText);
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
    switch (Info.PrizeType) {
        case PrizeKind::Gold: return GiveGold(grant);
        case PrizeKind::Diamonds: return GiveDiamonds(Info, grant);
        case PrizeKind::Skin: return PlayerService::Instance().GetSkin(Info.PrizeId);
        case PrizeKind::ReviveProps:
            if (!grant.justShow)
                GMDictionaryData::Instance().SetAddValue(Constant::DataKey::ResurgenceCount, grant.Count(Info));
            return;
        case PrizeKind::Boost:
            if (!grant.justShow) GiveBoost(grant.Count(Info));
            return;
        case PrizeKind::Physical:
            if (Info.PrizeId == PrizeIds::kGiftCard)
                GMNotification::Instance().Push(this, Constant::Notification::EventId_Home,
                                                Constant::Notification::CheckMail);
            return;
        case PrizeKind::Pieces:
            if (!grant.justShow) GivePieces(Info.PrizeId, grant.Count(Info));
            return;
        default: return;
    }
}

void GetPrizeForm::GiveGold(const Grant& grant) const {
    const double gold = Gold() * grant.multiplier;
    if (!grant.justShow) PlayerService::Instance().AddGold(gold);
    if (grant.Flies(Info)) FlyCoins(gold);
}

void GetPrizeForm::GiveBoost(int seconds) const {
    if (Info.PrizeId == PrizeIds::kSpeedUp) SynthesisHelper::Instance().SetDoubleTime(seconds, false);
    if (Info.PrizeId == PrizeIds::kDoubleIncome)
        PlayerService::Instance().SetSkillProperty(SkillID::INCOME3, kDoubledIncome, seconds);
}

// Timed bonuses do not count towards seconds of income.
double GetPrizeForm::Gold() const {
    if (Info.PrizeId == PrizeIds::kFixedGold) return Info.PrizeCount;
    const PlayerService& player = PlayerService::Instance();
    return player.CurrentGoldIncome() * player.GetBaseSkillProperty(SkillID::SPEED_UP) *
           player.GetBaseSkillProperty(SkillID::INCOME) * Info.PrizeCount;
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
    if (Info.MainText.empty()) Info.MainText = fmt::format("金币{}秒收益", Info.PrizeCount);
    if (Info.SubText.empty()) Info.SubText = MathUtils::GetFormattedData(Gold(), 2);
}

void GetPrizeForm::DescribeBall() {
    const DRBall& ball = BallDisplay::Row(Info.PrizeId);
    Info.MainText = ball.BallName;
    Info.SubText = StringUtils::Wrap(ball.Describe);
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

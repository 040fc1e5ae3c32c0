/*
 * Shows one ball with its lock and price, and unlocks it by advertisements, gold or diamonds. The
 * pager calls Init again and again as pages move, so an item changes its ball often and does its
 * full set-up only when the ball differs. Taps go to the form's OnSelect. Both ways of unlocking
 * meet in Unlock, which grants the skin at once and has the form select it when the prize pop-up
 * finishes.
 */
#include "game/merge/selection/TagSelectBallItem.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/PrizeInfo.h"
#include "game/merge/selection/TagSelectBallForm.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/BallDataList.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

// In the order of the item's locks.
constexpr std::array kLockedKinds = {BallTypeMark::kAdvertisement, BallTypeMark::kGold, BallTypeMark::kDiamond};

// For an advertisement ball GetTime is the number of views needed: 5 with 2 watched leaves 3. The
// result can be 0 or less.
int AdsLeft(const DRBall& ball) {
    return Saturate<int>(static_cast<double>(ball.GetTime) - BallDataList::Instance().GetAdCount(ball.Id));
}

std::string PriceText(const DRBall& ball) {
    if (ball.TypeMark == BallTypeMark::kAdvertisement) return std::to_string(AdsLeft(ball));
    return MathUtils::GetFormattedData(ball.GetTime, 1);
}

// Takes the price only after the balance check has passed. On false nothing was taken, be it for
// want of money or because the ball is of another kind.
bool Pay(const DRBall& ball) {
    PlayerService& player = PlayerService::Instance();
    if (ball.TypeMark == BallTypeMark::kGold && player.isMoreGold(ball.GetTime, true))
        player.AddGold(-ball.GetTime);
    else if (ball.TypeMark == BallTypeMark::kDiamond && player.isMoreDiamond(ball.GetTime, true))
        player.AddDiamond(-ball.GetTime);
    else
        return false;
    return true;
}

}  // namespace

TARVOK_COMPONENT(TagSelectBallItem)

void TagSelectBallItem::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, BallImg, SelectMark, MysteryMark, m_caption, Lock, GetPrice);
    TARVOK_HANDLER(binder, onClick);
    TARVOK_HANDLER(binder, OnAdUnlock);
    TARVOK_HANDLER(binder, OnBuyUnlock);
}

bool TagSelectBallItem::Init(const DRBall& ball, TagSelectBallForm* form) {
    // Keeps repeated filling cheap and reports the advertisement button once for each newly shown
    // ball. Marks and locks are not renewed on this path; RefreshItems does that.
    if (Id == ball.Id) return false;
    Id = ball.Id;
    // Form and BallData are set before the two refresh calls below, which do nothing without them.
    Form = form;
    BallData = &ball;
    ResetSelectMark();
    BallDisplay::ShowIcon(BallImg, ball);
    RefleshUsable();
    if (!Usable && ball.TypeMark == BallTypeMark::kAdvertisement)
        StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlace::UnlockTaggedBall);
    return true;
}

void TagSelectBallItem::ResetSelectMark() const {
    // An item that has not been filled has no form to compare with.
    if (Form) SelectMark->SetActive(Form->UserBall->Id == Id);
}

void TagSelectBallItem::RefleshUsable() {
    if (!BallData) return;
    Usable = BallDisplay::IsUnlocked(Id);
    for (size_t i = 0; i < kLockedKinds.size(); ++i) {
        // Sets all the locks each time, because a reused item may still show the one of its former
        // ball. A locked gold ball turns on entry 1 and turns off the others.
        const bool isShown = !Usable && BallData->TypeMark == kLockedKinds[i];
        Lock.at(i)->SetActive(isShown);
        if (isShown) GetPrice.at(i)->SetText(PriceText(*BallData));
    }
    // A locked merge ball has no price. It shows its level, such as "Lv.7", in place of its name.
    const bool isMystery = !Usable && BallData->TypeMark == BallTypeMark::kMerge;
    MysteryMark->SetActive(isMystery);
    m_caption->SetText(isMystery ? fmt::format("Lv.{}", BallData->Level) : BallData->BallName);
    BallImg->SetColor(Usable ? kWhite : isMystery ? BallDisplay::kSilhouette : BallDisplay::kDimmed);
}

void TagSelectBallItem::onClick() {
    // A locked merge ball ignores the tap, while other locked balls can be previewed.
    if (Usable || BallData->TypeMark != BallTypeMark::kMerge) Form->OnSelect(Id, Usable);
}

// The item may show another ball by the time the advertisement ends.
void TagSelectBallItem::OnAdUnlock() {
    SoundExtension::PlayUISound(UISoundId::Click);
    GameEntry::SDK().OnEvent(AnalyticsEvent::UnlockTaggedBallButton + BallData->Level);
    GameEntry::SDK().ShowAD(this, AdPlace::UnlockTaggedBall, [ball = BallData, form = Form] {
        // Counted before AdsLeft is asked: with 3 views needed and 2 watched, this one brings it
        // to 0 and unlocks the ball. Otherwise only the number on the button changes.
        BallDataList::Instance().AddAdCount(ball->Id);
        if (AdsLeft(*ball) > 0) return form->RefreshItems();
        Unlock(*ball, form);
    });
}

void TagSelectBallItem::OnBuyUnlock() {
    SoundExtension::PlayUISound(UISoundId::Click);
    if (Pay(*BallData)) Unlock(*BallData, Form);
}

// The pop-up opens in a later frame, and the skin has to be saved together with its price.
void TagSelectBallItem::Unlock(const DRBall& ball, Ref<TagSelectBallForm> form) {
    PlayerService::Instance().GetSkin(ball.Id);
    const auto choose = [form, ballId = ball.Id](bool) {
        // The form may be gone when the pop-up finishes. The skin is granted by then, so only the
        // selection is dropped.
        if (form) form->OnSelect(ballId, true);
    };
    UIExtension::OpenUIForm(
        UIFormId::GetPrizeForm,
        PrizeInfo{.PrizeType = PrizeKind::Skin, .PrizeId = ball.Id, .FastGet = true, .OnGetFinish = choose});
}

}  // namespace Tarvok

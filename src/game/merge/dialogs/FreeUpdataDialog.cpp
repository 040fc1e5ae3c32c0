/*
 * Offers a ball for diamonds or an advertisement and hands the answer to the caller's CallBack2.
 * Opening copies the request, fills the cards and works out the price that OnDiamond later
 * charges. Paying either way answers with the ball id, declining with empty data. The ball itself
 * is not granted here.
 */
#include "game/merge/dialogs/FreeUpdataDialog.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/merge/BallDisplay.h"
#include "game/online/SDKComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

constexpr int kPriceWithoutDiscount = 10;

}  // namespace

TARVOK_COMPONENT(FreeUpdataDialog)

void FreeUpdataDialog::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_BIND(binder, Offers, BallImages, NameTexts, LvTexts, PriceText, DiscountText);
    binder.Handle("OnClose", [this] { OnClose(); });
    TARVOK_HANDLER(binder, OnDiamond);
    TARVOK_HANDLER(binder, OnVideo);
}

void FreeUpdataDialog::OnOpen(const UserData& userData) {
    OfferDialog::OnOpen(userData);
    const auto* data = UserDataAs<UIData>(userData);
    m_uiData = data ? *data : UIData();
    m_ballId = m_uiData.IntValue;
    ShowBall();
    if (GameEntry::SDK().GetABValue(Constant::ABTestKey::UI_Button_Test) == "2")
        PlayAnimator(Offers.Get(), "FreeUpdate_b");
    OfferAd(AdPlace::FreeUpgrade);
    ShowPrice();
}

void FreeUpdataDialog::ShowBall() const {
    const DRBall& ball = BallDisplay::Row(m_ballId);
    for (const Ref<Image>& image : BallImages) BallDisplay::ShowIcon(image.Get(), ball);
    for (const Ref<Text>& name : NameTexts) name->SetText(ball.BallName);
    for (const Ref<Text>& level : LvTexts) level->SetText(fmt::format("Lv.{}", ball.Level));
}

void FreeUpdataDialog::ShowPrice() {
    const auto* prices = GameEntry::DataTable().GetDataRow<DRBallShop>(m_ballId);
    // A ball without a row counts as a share of 0, which leads to the fallback price and a hidden
    // discount label.
    const float share = prices ? prices->LevelUpCost : 0;
    // The price is a fraction of BaseBuyDiamond: 0.3 of 50 diamonds gives 15. A share above 0 also
    // proves that the row exists, so the pointer is followed only then.
    Price = share > 0 ? RoundTo<int>(share * static_cast<float>(prices->BaseBuyDiamond)) : kPriceWithoutDiscount;
    PriceText->SetText(std::to_string(Price));
    DiscountText->GetNode()->Parent()->SetActive(share > 0);
    DiscountText->SetText(fmt::format("{}%OFF", RoundTo<int>(share * 100)));
}

void FreeUpdataDialog::OnClose() {
    PlayClick();
    Answer({});
}

void FreeUpdataDialog::OnDiamond() {
    PlayClick();
    // A refusal leaves the dialog open, so the advertisement can still be chosen or the offer
    // declined.
    if (!PayDiamonds(Price, true)) return;
    Answer(m_ballId);
    Report(AnalyticsEvent::FreeUpgradeByDiamonds);
}

void FreeUpdataDialog::OnVideo() {
    WatchAd([this] {
        Report(AnalyticsEvent::FreeUpgradeByAd);
        PlayClick();
        Answer(m_ballId);
    });
}

void FreeUpdataDialog::Answer(const UserData& ballId) {
    // Entity goes back as it came, so the caller can tell which cell is answered.
    if (m_uiData.CallBack2) m_uiData.CallBack2(ballId, m_uiData.Entity);
    Close(true);
}

}  // namespace Tarvok

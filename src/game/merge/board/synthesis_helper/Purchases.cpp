/*
 * Sells balls for gold, diamonds or an advertisement and cards for diamonds, and offers free
 * balls. The purchases check for room, where a ball needs it, and for funds before they take
 * anything. Quick purchase and the free offer both use m_buyBallId, which GetQuickPurchaseBallId
 * works out. An offer reserves a cell through m_offerCell until its dialog answers, and gold,
 * diamond and quick purchases of balls share one counter that leads to the next offer.
 */
#include <utility>

#include "framework/data_table/DataTableComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/GMNotification.h"
#include "game/common/MathUtils.h"
#include "game/common/UiManager.h"
#include "game/features/shop/ShopForm.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIData.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UICellEntity.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/CardDataList.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

constexpr int kPurchasesPerOffer = 30;
constexpr int kFixedQuickPurchaseGap = 5;  // levels under the player's, in the A/B variant that ignores prices
constexpr const char* kPurchased = "购买成功";

void RefreshBuyButton(const Object* sender) {
    GMNotification::Instance().Push(sender, Constant::Notification::EventId_Home,
                                    Constant::Notification::UpdateQuickPurchase);
}

bool CanPay(double price, BuyType type) {
    const PlayerService& player = PlayerService::Instance();
    if (type == BuyType::Gold) return player.isMoreGold(price, true);
    // Any type other than gold and diamonds counts as not payable.
    return type == BuyType::Diamond && player.isMoreDiamond(price, true);
}

}  // namespace

void SynthesisHelper::SetShopForm(ShopForm* shopForm) {
    m_ShopForm = shopForm;
}

int SynthesisHelper::CardIndex2Id(int cardIndex) const {
    // Needs a form set through SetShopForm beforehand.
    return m_ShopForm->CardIndex2Id(cardIndex);
}

double SynthesisHelper::GetBallPrice(int ballId, BuyType type) const {
    // A negative id costs 0 and is never looked up in the ball list.
    return ballId < 0 ? 0 : BallDataList::Instance().GetBallPrice(ballId, type);
}

int SynthesisHelper::GetQuickPurchaseBallId() {
    const int level = PlayerService::Instance().UserData().BallLevel;
    const auto goldPrice = [this](int ballId) { return GetBallPrice(ballId, BuyType::Gold); };
    // In variant "2" level 12 gives ball 7. Level 3 gives -2, which the check below raises to 0.
    m_buyBallId = GameEntry::SDK().GetABValue("quickpurchase_test") == "2"
                      ? level - kFixedQuickPurchaseGap
                      : BoardRules::QuickPurchaseBall(level, goldPrice);
    if (m_buyBallId < 0) {
        m_buyBallId = 0;
        GMDebug::Log("buy ball id = 0");
    }
    return m_buyBallId;
}

void SynthesisHelper::ToQuickPurchase() {
    // The cell is sought first, so a full board ends the purchase before the price matters.
    UICellEntity* cell = GetEmptyGrid(true);
    if (!cell) return;
    const double price = GetBallPrice(m_buyBallId, BuyType::Gold);
    // A player short of gold is offered the same ball for free, in the cell just found.
    if (!CanPay(price, BuyType::Gold)) return ShowFreeUpdataDialog(cell, BallStatus::BS_FREE);

    SoundExtension::PlayBallSound(m_buyBallId, BallSoundSlot::Buy);
    PlayerService::Instance().AddGold(-price);
    BallDataList::Instance().SetBuyCount(m_buyBallId, BuyType::Gold);
    AddBall(m_buyBallId, BallStatus::BS_NONE, cell);
    // Follows the changes to gold and purchase count, so the button is refreshed from the new
    // values.
    RefreshBuyButton(this);
    // Looks for another cell, as the first one has just received its ball. On a full board this
    // passes null and no dialog opens, though the counter has already restarted.
    if (CheckedFreeUpdataDialog()) ShowFreeUpdataDialog(GetEmptyGrid(true), BallStatus::BS_FREE);
}

bool SynthesisHelper::CheckedFreeUpdataDialog() {
    // The 30th purchase returns true and sets the counter to 0. The value is stored after each
    // purchase.
    const bool isOfferDue = ++m_tempBuyCount >= kPurchasesPerOffer;
    if (isOfferDue) m_tempBuyCount = 0;
    GMDictionaryData::Instance().SetValue(Constant::DataKey::TempBuyCount, m_tempBuyCount);
    return isOfferDue;
}

void SynthesisHelper::ShowFreeUpdataDialog(UICellEntity* cell, BallStatus status) {
    // Allows one offer at a time. A null cell is accepted here so that callers can pass on the
    // result of GetEmptyGrid.
    if (m_isShowFreeUpdataDialog || !cell) return;
    m_isShowFreeUpdataDialog = true;
    m_offerCell = cell;
    // Marks the cell as taken while the dialog is open, so that a dropping capsule or PutBackBall
    // does not fill it.
    cell->CellData().IsEmpty = false;

    UIData data;
    data.IntValue = m_buyBallId;
    data.Entity = cell;
    data.CallBack2 = [this, status](const UserData& answer, const UserData&) {
        m_isShowFreeUpdataDialog = false;
        // Null if UpDataGridAndBall reloaded the board in the meantime. An accepted ball then goes
        // through AddMoreBall, as the reserved cell no longer counts.
        UICellEntity* kept = std::exchange(m_offerCell, nullptr);
        const int* ballId = UserDataAs<int>(answer);
        if (ballId && kept)
            AddBall(*ballId, status, kept);
        else if (ballId)
            AddMoreBall(*ballId, status, 1);
        else if (kept && status != BallStatus::BS_UP)
            kept->CellData().IsEmpty = true;
    };
    UiManager::Instance().ShowFreeUpdataDialog(data);
}

bool SynthesisHelper::BuyBall(int ballId, BuyType type) {
    // Read before SetBuyCount, so the check, the payment and the statistics all use one price.
    const double price = GetBallPrice(ballId, type);
    if (!CheckCellIsEmpty(true) || !CanPay(price, type)) return false;

    BallDataList::Instance().SetBuyCount(ballId, type);
    AddBall(ballId, BallStatus::BS_NONE);
    if (type == BuyType::Gold) {
        PlayerService::Instance().AddGold(-price);
        RefreshBuyButton(this);
    } else {
        GameEntry::SDK().OnEvent(AnalyticsEvent::BallBoughtByDiamonds);
        PlayerService::Instance().AddDiamond(-price);
    }
    // Counts towards the same 30 purchases as quick purchase does.
    CheckedFreeUpdataDialog();
    UiManager::Instance().ShowMsgForm(kPurchased);
    StatisticsManager::TeaShoptrade("ballshop", "ball", ballId, type == BuyType::Gold ? "gold" : "diamond",
                                    fmt::format("{}", price));
    return true;
}

void SynthesisHelper::AdBuyBall(int ballId) {
    // Checked before the advertisement, so that nobody watches one with the board already full.
    if (!CheckCellIsEmpty(true)) return;
    GameEntry::SDK().ShowAD(this, AdPlace::BuyBall, [this, ballId] {
        // A capsule may have taken the last cell during the advertisement; then the ball waits.
        AddMoreBall(ballId, BallStatus::BS_NONE, 1);
        UiManager::Instance().ShowMsgForm(kPurchased);
        SoundExtension::PlayUISound(UISoundId::Purchase);
        GameEntry::SDK().OnEvent(AnalyticsEvent::BallBoughtByAd);
    });
}

bool SynthesisHelper::BuyCard(int cardId) {
    const DRShop* card = GameEntry::DataTable().GetDataRow<DRShop>(cardId);
    if (!card) return false;
    const double price = MathUtils::ScientificNotation(card->Price);
    // Nothing has changed up to here, so an unknown card or too few diamonds leaves the player's
    // data as it was.
    if (!CanPay(price, BuyType::Diamond)) return false;

    PlayerService& player = PlayerService::Instance();
    player.AddDiamond(-price);
    // A speed card raises SPEED_UP; every other type counts as an income card.
    player.SetSkillProperty(card->ShopItemType == DRShop::kSpeedCard ? SkillID::SPEED_UP : SkillID::INCOME,
                            card->Addition);
    // SetBuyCard runs in any case. The card tab is redrawn only if it reports true and a shop form
    // is set.
    if (CardDataList::Instance().SetBuyCard(card->ShopItemType, card->ShopItemGrade) && m_ShopForm)
        m_ShopForm->ReFreshContent(ShopForm::kCardTab);
    StatisticsManager::TeaShoptrade("cardshop", "card", cardId, "diamond", fmt::format("{}", price));
    UiManager::Instance().ShowMsgForm(kPurchased);
    return true;
}

int SynthesisHelper::GetCardLevel(int cardType) const {
    return CardDataList::Instance().GetLevel(cardType);
}

}  // namespace Tarvok

/*
 * Draws one ball's row in the shop and decides how the ball can be bought. Draw clears the state
 * and shows the picture, then CheckState works out a BuyState from the ball's level, the player's
 * unlocked levels and the advertised level. State is the shared result: Describe, MakeOffer and
 * UpdatePrice read it, so it has to be set before they run. After a purchase with gold or diamonds
 * only the price is refreshed.
 */
#include "game/features/shop/UIBallShopEntity.h"

#include <utility>

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/MathUtils.h"
#include "game/features/shop/ShopCells.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

// How far below the player's level a ball must be to be on sale.
constexpr int kLevelsBehindForGold = 4;
constexpr int kLevelsBehindForDiamonds = 2;
constexpr int kFirstLevelWithDiamondOffers = 5;

constexpr const char* kSecret = "? ? ?";
constexpr float kPriceSize = 40;
constexpr float kFreeSize = 50;

// Null for a ball beyond those that the table prices, which a raised BallCount may list.
const DRBallShop* Listing(int ballId) {
    return GameEntry::DataTable().FindDataRow<DRBallShop>(ballId);
}

std::string PriceText(int ballId, BuyState state) {
    if (state == BuyState::Advertisement) return "免费";
    // A Known ball shows its name but not its price, because only Coin and Gem go on to ask for
    // one.
    if (state != BuyState::Coin && state != BuyState::Gem) return kSecret;
    const BuyType type = state == BuyState::Coin ? BuyType::Gold : BuyType::Diamond;
    return MathUtils::GetFormattedData(SynthesisHelper::Instance().GetBallPrice(ballId, type), 2);
}

}  // namespace

// The order of the tests matters: an advertisement wins over gold, and gold over diamonds. With 10
// unlocked levels and level 9 advertised, level 6 is Coin (4 behind), 8 is Gem (2 behind), 10 is
// Known and 11 is Disable. With 4 unlocked, level 2 stays Known, since diamond offers need 5.
// Level 1 costs gold from the start unless it is the advertised one.
BuyState BallOffer(int level, int unlockedLevels, int advertisedLevel) {
    const int behind = unlockedLevels - level;
    if (level == advertisedLevel) return BuyState::Advertisement;
    if (behind >= kLevelsBehindForGold || level == 1) return BuyState::Coin;
    if (behind >= kLevelsBehindForDiamonds && unlockedLevels >= kFirstLevelWithDiamondOffers) return BuyState::Gem;
    return behind < 0 ? BuyState::Disable : BuyState::Known;
}

int AdvertisedBallLevel() {
    const auto* highest = GameEntry::DataTable().GetDataRow<DRBallShop>(PlayerService::Instance().UserData().BallID());
    return highest ? highest->SelfLevel_AD : 0;
}

TARVOK_COMPONENT(UIBallShopEntity)

void UIBallShopEntity::Bind(Binder& binder) {
    ShopRowEntity::Bind(binder);
    TARVOK_BIND(binder, m_picture, m_secretMark, m_name, m_level, m_income);
}

void UIBallShopEntity::Draw() {
    // BallOffer does not return None, so this makes CheckState redraw even when the recycled row's
    // last ball had the same state.
    State = BuyState::None;
    InitBallShop(DataAs<UIBallShopData>()->BallId);
}

void UIBallShopEntity::InitBallShop(int BallId) {
    // A recycled row may still hold another ball's picture.
    const DRBall* ball = GameEntry::DataTable().FindDataRow<DRBall>(BallId);
    m_picture->SetEnabled(ball != nullptr);
    if (ball) BallDisplay::ShowIcon(m_picture, *ball);
    CheckState(BallId);
}

void UIBallShopEntity::CheckState(int BallId) {
    const int unlockedLevels = PlayerService::Instance().UserData().BallLevel;
    const DRBallShop* listing = Listing(BallId);
    // A ball without a price stays a secret and is not sold.
    const BuyState state =
        listing ? BallOffer(listing->Level, unlockedLevels, AdvertisedBallLevel()) : BuyState::Disable;
    // The exchange stores the new state and compares the old one, so an unchanged row keeps its
    // texts and its listener.
    if (std::exchange(State, state) == state) return;
    Describe(BallId);
    MakeOffer(BallId);
    UpdatePrice(BallId);
}

void UIBallShopEntity::Describe(int BallId) {
    const DRBallShop* listing = Listing(BallId);
    const bool isSecret = State == BuyState::Disable || !listing;
    m_picture->SetColor(isSecret ? BallDisplay::kSilhouette : kWhite);
    m_secretMark->SetActive(isSecret);
    m_name->SetText(isSecret ? kSecret : BallDisplay::Row(BallId).BallName);
    m_level->SetText(listing ? "LV." + std::to_string(listing->Level) : kSecret);
    // A missing listing also counts as secret, which keeps this line from reading its income. The
    // level above is shown for a secret ball too, if it has a listing.
    m_income->SetText((isSecret ? kSecret : MathUtils::StringToUnit(listing->Output_Money, 1)) + "/秒");
}

void UIBallShopEntity::MakeOffer(int BallId) {
    const auto buyWith = [this, BallId](BuyType type) {
        return [this, BallId, type] {
            SynthesisHelper::Instance().BuyBall(BallId, type);
            UpdatePrice(BallId);
        };
    };
    const auto watch = [BallId] {
        SynthesisHelper::Instance().AdBuyBall(BallId);
        SoundExtension::PlayUISound(UISoundId::Click);
    };

    // Known and Disable both get a grey button without an action, but only Disable stops it from
    // being interactable.
    m_buyButton->Interactable = State != BuyState::Disable;
    switch (State) {
        case BuyState::Coin: return Offer(kGoldLook, buyWith(BuyType::Gold));
        case BuyState::Gem: return Offer(kDiamondLook, buyWith(BuyType::Diamond));
        case BuyState::Advertisement: return Offer(kAdvertisementLook, watch);
        default: return Offer(kGoldLook, nullptr);
    }
}

void UIBallShopEntity::UpdatePrice(int BallId) {
    m_price->SetText(PriceText(BallId, State));
    m_price->SetFontSize(State == BuyState::Advertisement ? kFreeSize : kPriceSize);
}

int EntityExtension::ShowUIBallShop(std::shared_ptr<UIBallShopData> data, int priority) {
    return ShowEntity<UIBallShopEntity>("UIShopItemEntity_Gacha", std::move(data), priority);
}

}  // namespace Tarvok

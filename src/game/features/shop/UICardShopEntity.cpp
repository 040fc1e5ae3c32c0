/*
 * Draws one skill card's row in the shop, with the card's texts from its table row. A single
 * number from CardLevelCheck decides both whether the picture is grey and whether the button gets
 * an action.
 */
#include "game/features/shop/UICardShopEntity.h"

#include <utility>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/UIUtils.h"
#include "game/features/shop/ShopCells.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

constexpr int kGoldItem = 1;

}  // namespace

TARVOK_COMPONENT(UICardShopEntity)

void UICardShopEntity::Bind(Binder& binder) {
    ShopRowEntity::Bind(binder);
    TARVOK_BIND(binder, m_picture, m_name, m_profile);
}

void UICardShopEntity::Draw() {
    InitCardShop(DataAs<UICardShopData>()->CardId);
}

void UICardShopEntity::InitCardShop(int CardId) {
    const DRShop& card = *GameEntry::DataTable().GetDataRow<DRShop>(CardId);
    // Only 0 puts the card on sale. A result of -1 greys both picture and button, while 2 greys
    // the button and leaves the picture in colour.
    const int gradesAhead = SynthesisHelper::Instance().CardLevelCheck(card.ShopItemGrade, card.ShopItemType);
    UIUtils::UpdateImage(m_picture.Get(), "Shop/" + card.IconName);
    UIUtils::SetGray(m_picture, gradesAhead < 0);
    m_name->SetText(card.ShopItemGradeName + card.ShopItemName);
    m_profile->SetText(card.ShopItemContents);
    m_price->SetText(card.Price);

    // Any item type other than gold gets the diamond look, even on a grey button.
    const ButtonLook& look = card.BuyItemType == kGoldItem ? kGoldLook : kDiamondLook;
    if (gradesAhead != 0) return Offer(look, nullptr);
    // The listener keeps the id, not the row reference, and passes it on when the button is
    // pressed.
    Offer(look, [CardId] {
        SynthesisHelper::Instance().BuyCard(CardId);
        SoundExtension::PlayUISound(UISoundId::Click);
    });
}

int EntityExtension::ShowUICardShop(std::shared_ptr<UICardShopData> data, int priority) {
    return ShowEntity<UICardShopEntity>("UIShopItemEntity_Card", std::move(data), priority);
}

}  // namespace Tarvok

/*
 * Fills the recycled cells of the shop's lists with entities. ScrollCellIndex lets go of the old
 * row and has ShowRow claim the record of the new ball or card, which is marked with this cell and
 * its index. IsRightParent then takes the loaded row in only while the cell is active and still at
 * that index.
 */
#include "game/features/shop/ShopCells.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "game/features/shop/UIBallShopEntity.h"
#include "game/features/shop/UICardShopEntity.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

TARVOK_COMPONENT(ScrollViewBallShopItem)
TARVOK_COMPONENT(ScrollViewCardShopItem)

void ShopCell::ScrollCellIndex(int idx) {
    ScrollViewItem4Entity::ScrollCellIndex(idx);
    HideRow();
    Index = idx;
    EntityId = ShowRow(idx);
}

void ShopCell::ScrollCellReturn() {
    // A row that is still loading is left alone; the next ScrollCellIndex lets go of it through
    // HideRow.
    if (LoadFinish) HideRow();
}

// When the cards are sorted again, another cell may have claimed this one's row already.
void ShopCell::HideRow() {
    if (m_row && m_row->TargetParent == this) GameEntry::Entity().HideEntity(EntityId);
    m_row = nullptr;
    LoadFinish = false;
}

bool ShopCell::IsRightParent(int TargetIndex, Node& tran) {
    if (!GetNode()->IsActiveSelf() || Index != TargetIndex) return false;
    LoadFinish = true;
    tran.SetParent(GetNode());
    tran.SetLocalScale(Vec3(1));
    // The cell takes on the row's size, so that the layout reserves the right room for it.
    GetNode()->SetSize(tran.Size());
    Element->PreferredWidth = tran.Size().x;
    Element->PreferredHeight = tran.Size().y;
    tran.SetLocalPosition(Vec3(0));
    return true;
}

template <class Data>
std::shared_ptr<Data> ShopCell::Claim(const std::string& cellKind, int key) {
    std::shared_ptr<EntityData>& cached = EntityDataOf(cellKind)[key];
    if (!cached) cached = std::make_shared<Data>(EntityExtension::GenerateSerialId(), key);
    // One record serves one cell at a time, so its entity is hidden wherever it was before the
    // record gets its new target.
    GameEntry::Entity().HideEntity(cached->Id());

    auto row = std::static_pointer_cast<Data>(cached);
    row->TargetParent = this;
    row->TargetIndex = Index;
    m_row = row;
    return row;
}

int ScrollViewBallShopItem::ShowRow(int idx) {
    return EntityExtension::ShowUIBallShop(Claim<UIBallShopData>("ScrollViewBallShopItem", idx));
}

int ScrollViewCardShopItem::ShowRow(int idx) {
    // A card's position changes with sorting, so its record is kept under the card's id.
    const int cardId = SynthesisHelper::Instance().CardIndex2Id(idx);
    return EntityExtension::ShowUICardShop(Claim<UICardShopData>("ScrollViewCardShopItem", cardId));
}

}  // namespace Tarvok

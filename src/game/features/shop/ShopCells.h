#pragma once

#include <memory>

#include "game/framework_layer/EntityData.h"
#include "game/framework_layer/ScrollViewItem4Entity.h"

namespace Tarvok {

class ShopCell;

// Where a row of the shop is to appear. Each ball and card keeps its record for the whole run.
class ShopRowData : public EntityData {
public:
    using EntityData::EntityData;

    Ref<ShopCell> TargetParent;
    int TargetIndex = 0;
};

// The row that offers one ball.
class UIBallShopData final : public ShopRowData {
public:
    static constexpr int kEntityType = 3101;

    UIBallShopData(int entityId, int ballId) : ShopRowData(entityId, kEntityType), BallId(ballId) {}

    int BallId;
};

// The row that offers one card.
class UICardShopData final : public ShopRowData {
public:
    static constexpr int kEntityType = 3102;

    UICardShopData(int entityId, int cardId) : ShopRowData(entityId, kEntityType), CardId(cardId) {}

    int CardId;
};

// A cell of one of the shop's lists: an empty holder into which the entity of a row is shown.
class ShopCell : public ScrollViewItem4Entity {
public:
    void ScrollCellIndex(int idx) override;
    void ScrollCellReturn() override;
    // Takes the row in, unless the cell has moved on while the row was loading.
    bool IsRightParent(int TargetIndex, Node& tran);

protected:
    // Takes the row of that key away from wherever it is and readies its record for this cell.
    template <class Data>
    std::shared_ptr<Data> Claim(const std::string& cellKind, int key);

private:
    // Gives the entity's id.
    virtual int ShowRow(int idx) = 0;
    void HideRow();

    int EntityId = 0;
    bool LoadFinish = false;
    int Index = 0;
    std::shared_ptr<ShopRowData> m_row;
};

// A cell of the ball tab, where the position is the ball's id.
class ScrollViewBallShopItem final : public ShopCell {
    int ShowRow(int idx) override;
};

// A cell of the card tab.
class ScrollViewCardShopItem final : public ShopCell {
    int ShowRow(int idx) override;
};

}  // namespace Tarvok

#pragma once

#include <cstdint>
#include <string>

#include "framework/data_table/DataRow.h"

namespace Tarvok {

// A skill card of the card shop.
struct DRShop : DataRow {
    int32_t BuyItemType = 0;  // 1 gives the button the gold look. The price is always in diamonds.
    std::string Price;
    float Addition = 0;  // Added to the multiplier that the card raises.
    std::string ShopItemGradeName;
    std::string ShopItemName;
    std::string ShopItemContents;
    int32_t ShopItemType = 0;   // kSpeedCard raises the speed, any other value the income.
    int32_t ShopItemGrade = 0;  // Level of the card within its kind.
    std::string IconName;       // Picture under "Shop/".

    static constexpr int32_t kSpeedCard = 1;

    TARVOK_COLUMNS(BuyItemType, Price, Addition, ShopItemGradeName, ShopItemName, ShopItemContents, ShopItemType,
                   ShopItemGrade, IconName)
};

// A skill, by skill id.
struct DRSkillInfo : DataRow {
    int32_t Type = 0;
    float Value = 0;
    int32_t Time = 0;  // Seconds that one grant lasts.

    TARVOK_COLUMNS(Type, Value, Time)
};

// What it takes and pays to reach the player level of this id.
struct DRPlayerLevelupInfo : DataRowWithoutRemark {
    int32_t TargerExp = 0;
    std::string RewardGold;
    int32_t RewardDiamond = 0;

    TARVOK_COLUMNS(TargerExp, RewardGold, RewardDiamond)
};

// Values of DRGashapon::RewardType.
namespace GashaponRewardType {
inline constexpr int32_t kBalls = 1;
inline constexpr int32_t kDoubleIncome = 2;
inline constexpr int32_t kDiamond = 3;
inline constexpr int32_t kSkin = 5;
inline constexpr int32_t kRevive = 6;
}  // namespace GashaponRewardType

// A prize of the capsule machine. The row with id 0 grants nothing.
struct DRGashapon : DataRowWithoutRemark {
    std::string RewardInfo;
    std::string RewardDetail;
    int32_t RewardType = 0;  // See GashaponRewardType.
    int32_t RewardCount = 0;
    int32_t Weight = 0;

    TARVOK_COLUMNS(RewardInfo, RewardDetail, RewardType, RewardCount, Weight)

    // A draw that has been paid for always gives one of them.
    static constexpr int kFewestRows = 1;
};

// Values of DRWeightRandomItem::ItemType: the pool that an item belongs to.
namespace WeightItemType {
inline constexpr int32_t kSkin = 0;
inline constexpr int32_t kPuzzlePiece = 1;
}  // namespace WeightItemType

// An item of a weighted pool.
struct DRWeightRandomItem : DataRow {
    int32_t ItemType = 0;  // See WeightItemType.
    int32_t ItemId = 0;    // Ball id of the skin, or slot of the piece.
    int32_t Weight = 0;

    TARVOK_COLUMNS(ItemType, ItemId, Weight)
};

// The analytics labels of an advertisement place.
struct DRAdDesInfo : DataRow {
    std::string Ad_type;
    std::string Ad_position;
    std::string Ad_reason;
    std::string Ad_position_type;

    TARVOK_COLUMNS(Ad_type, Ad_position, Ad_reason, Ad_position_type)
};

}  // namespace Tarvok

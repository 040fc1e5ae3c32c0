/*
 * Keeps how often each ball was bought and derives its next price from the BallShop table. A price
 * is the row's base price times its growth factor, applied once per counted purchase. Lookups
 * create missing records, and price queries and purchases go through GetPricedBallData, which
 * prices a record again when its stored figures look unset. Changes to counts are saved at once,
 * whereas a record or price that a mere query produced waits for the next save.
 */
#include "game/player/BallDataList.h"

#include "framework/data_table/DataTableComponent.h"
#include "game/common/MathUtils.h"
#include "game/player/Amounts.h"
#include "game/player/LoadedStore.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

constexpr int kNotPriced = -1;

const DRBallShop* ShopRow(int32_t ballId) {
    return GameEntry::DataTable().GetDataRow<DRBallShop>(ballId);
}

double Growth(const DRBallShop& row, int32_t purchases) {
    double growth = 1;
    // A factor of 1.5 after two purchases gives 2.25. The loop ends early once the product
    // overflows or sinks to zero, where further steps are pointless; a count of 0 or less leaves
    // 1.
    for (; purchases > 0 && std::isnormal(growth); --purchases) growth *= row.BuyMoneyGrow;
    return Finite(growth);
}

double GoldPrice(const DRBallShop& row, int32_t purchases) {
    // The product can overflow even when both factors are finite, so it is limited again: the
    // price must stay a number that can be saved and compared.
    return Finite(MathUtils::ScientificNotation(row.BaseBuyMoney) * Growth(row, purchases));
}

int64_t DiamondPrice(const DRBallShop& row, int32_t purchases) {
    return RoundTo<int64_t>(row.BaseBuyDiamond * Growth(row, purchases));
}

}  // namespace

GMBallData::GMBallData(int32_t bId) : ID(bId) {
    // The test is for the whole table, not the row. If the table is loaded but lacks this ball,
    // ReCalculate changes nothing and the prices stay 0.
    if (GameEntry::DataTable().GetDataTable<DRBallShop>())
        ReCalculate();
    else
        BuyGoldPrice = BuyDiamondPrice = kNotPriced;
}

void GMBallData::AddBuyGoldCount() {
    BuyGoldCount = SaturatingAdd(BuyGoldCount, 1);
    // Without a row the count still advances and the old price stays.
    if (const DRBallShop* row = ShopRow(ID)) BuyGoldPrice = GoldPrice(*row, BuyGoldCount);
}

void GMBallData::AddBuyDiamondCount() {
    BuyGoldCount = SaturatingAdd(BuyGoldCount, 1);
    if (const DRBallShop* row = ShopRow(ID)) BuyDiamondPrice = DiamondPrice(*row, BuyGoldCount);
}

void GMBallData::ReCalculate() {
    const DRBallShop* row = ShopRow(ID);
    if (!row) return;
    BuyGoldPrice = GoldPrice(*row, BuyGoldCount);
    BuyDiamondPrice = DiamondPrice(*row, BuyGoldCount);
}

BallDataList& BallDataList::Instance() {
    // Lookups and updates go by id, so the list must hold each ball once; repeated ids in a saved
    // document are removed here.
    return LoadedStore<BallDataList>(Constant::DataKey::BallDataList,
                                     [](BallDataList& store) { store.m_list = WithoutRepeatedIds(store.m_list); });
}

void BallDataList::AddData(const GMBallData& data, bool isSave) {
    if (FindById(m_list, data.ID)) return;
    m_list.push_back(data);
    if (isSave) SaveData();
}

GMBallData& BallDataList::GetBallData(int32_t bid) {
    GMBallData* ball = FindById(m_list, bid);
    // Adding a record may move the whole vector, which ends every reference obtained earlier.
    return ball ? *ball : m_list.emplace_back(bid);
}

GMBallData& BallDataList::GetPricedBallData(int32_t ballID) {
    GMBallData& ball = GetBallData(ballID);
    // A price below 0, downloaded or saved, would pay the buyer.
    if (ball.BuyGoldPrice <= 1 || ball.BuyDiamondPrice < 0) ball.ReCalculate();
    return ball;
}

double BallDataList::GetBallPrice(int32_t ballID, BuyType type) {
    // Even this query can add a record for a ball not seen before.
    const GMBallData& ball = GetPricedBallData(ballID);
    return type == BuyType::Gold ? ball.BuyGoldPrice : static_cast<double>(ball.BuyDiamondPrice);
}

int32_t BallDataList::GetCount(int32_t ballID, BuyType type) {
    const GMBallData& ball = GetPricedBallData(ballID);
    if (type == BuyType::Gold) return ball.BuyGoldCount;
    return type == BuyType::Diamond ? ball.BuyDiamondCount : 0;
}

void BallDataList::SetBuyCount(int32_t ballID, BuyType type) {
    // Pricing comes before counting, so a record made while the table was missing gets both
    // prices, not just the one for the currency paid.
    GMBallData& ball = GetPricedBallData(ballID);
    if (type == BuyType::Gold) ball.AddBuyGoldCount();
    if (type == BuyType::Diamond) ball.AddBuyDiamondCount();
    SaveData();
}

void BallDataList::SetBuyCount(int32_t ballID, BuyType type, int32_t count) {
    GMBallData& ball = GetBallData(ballID);
    // A count set here reaches the price only when the ball is next bought or priced again.
    if (type == BuyType::Gold) ball.BuyGoldCount = count;
    if (type == BuyType::Diamond) ball.BuyDiamondCount = count;
    SaveData();
}

int32_t BallDataList::GetAdCount(int32_t ballID) {
    return GetBallData(ballID).AdCount;
}

void BallDataList::AddAdCount(int32_t ballID) {
    GMBallData& ball = GetBallData(ballID);
    ball.AdCount = SaturatingAdd(ball.AdCount, 1);
    SaveData();
}

void BallDataList::SaveData() const {
    DataAccessManager::SaveData(Constant::DataKey::BallDataList, *this);
}

void BallDataList::CopyData(const BallDataList& other) {
    // Only the records are taken over; the other saved fields of this store keep their values.
    m_list = WithoutRepeatedIds(other.m_list);
    SaveData();
}

}  // namespace Tarvok

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"

namespace Tarvok {

// What a ball is paid with.
enum class BuyType { Gold = 1, Diamond = 2 };

// How often a ball was bought and what it costs now.
struct GMBallData {
    GMBallData() = default;
    // At the base prices, or at -1 while the BallShop table is not loaded.
    explicit GMBallData(int32_t bId);

    // Both advance the one count that the prices follow, and refresh only the price of their own currency.
    void AddBuyGoldCount();
    void AddBuyDiamondCount();
    void ReCalculate();

    int32_t ID = 0;
    int32_t BuyGoldCount = 0;
    int32_t BuyDiamondCount = 0;
    double BuyGoldPrice = 0;  // at most 1 while the ball has not been priced
    int64_t BuyDiamondPrice = 0;
    int32_t AdCount = 0;

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        visit("m_id", ID);
        visit("m_buyGoldCount", BuyGoldCount);
        visit("m_buyDiamondCount", BuyDiamondCount);
        visit("m_buyGoldPrice", BuyGoldPrice);
        visit("m_buyDiamondPrice", BuyDiamondPrice);
        visit("m_adCount", AdCount);
    }
};

// The saved purchases and prices of every ball that was ever priced.
class BallDataList {
public:
    static BallDataList& Instance();

    // Does nothing when the id is taken.
    void AddData(const GMBallData& data, bool isSave);
    int GetCount() const { return static_cast<int>(m_list.size()); }
    // Made when missing. Good until a record is added.
    GMBallData& GetBallData(int32_t bid);

    double GetBallPrice(int32_t ballID, BuyType type);
    int32_t GetCount(int32_t ballID, BuyType type);
    // Records one purchase.
    void SetBuyCount(int32_t ballID, BuyType type);
    // Leaves the prices as they are.
    void SetBuyCount(int32_t ballID, BuyType type, int32_t count);

    // Advertisements watched towards unlocking the ball.
    int32_t GetAdCount(int32_t ballID);
    void AddAdCount(int32_t ballID);

    void SaveData() const;
    void CopyData(const BallDataList& other);

    TARVOK_FIELDS(m_bId, mDataType, m_list)

private:
    GMBallData& GetPricedBallData(int32_t ballID);

    int32_t m_bId = 0;
    int32_t mDataType = 0;
    std::vector<GMBallData> m_list;
};

}  // namespace Tarvok

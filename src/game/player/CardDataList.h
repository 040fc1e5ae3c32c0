#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"

namespace Tarvok {

// The level of one type of shop card: the grade that is on offer.
struct GMCardData {
    void SetLevel(int32_t level) { Level = level; }
    void AddLevel() { ++Level; }

    int32_t ID = 0;
    int32_t Level = 1;

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        visit("m_TypdId", ID);
        visit("m_Level", Level);
    }
};

// The saved levels of the shop cards.
class CardDataList {
public:
    static CardDataList& Instance();

    // Does nothing when the type has a record.
    void AddData(const GMCardData& data, bool isSave);
    int GetCount() const { return static_cast<int>(m_list.size()); }
    // Null when there is none. Good until a record is added.
    GMCardData* GetCardData(int32_t cardTypeID);
    int32_t GetLevel(int32_t cardTypeID);
    // Buying the card of the present level raises the level; `isUpdata` sets it instead. True when `cardLevel` was the
    // present level.
    bool SetBuyCard(int32_t cardTypeID, int32_t cardLevel, bool isUpdata = false);

    void SaveData() const;
    void CopyData(const CardDataList& other);

    TARVOK_FIELDS(mDataType, m_list)

private:
    int32_t mDataType = 0;
    std::vector<GMCardData> m_list;
};

}  // namespace Tarvok

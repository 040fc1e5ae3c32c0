/*
 * Stores the level of each shop card type, with one record per type. Reading a level never creates
 * a record, but SetBuyCard does, and it saves after each call whether or not the level changed.
 */
#include "game/player/CardDataList.h"

#include "game/player/LoadedStore.h"
#include "game/shell/Constant.h"

namespace Tarvok {

CardDataList& CardDataList::Instance() {
    return LoadedStore<CardDataList>(Constant::DataKey::CardDataList,
                                     [](CardDataList& store) { store.m_list = WithoutRepeatedIds(store.m_list); });
}

void CardDataList::AddData(const GMCardData& data, bool isSave) {
    if (GetCardData(data.ID)) return;
    m_list.push_back(data);
    if (isSave) SaveData();
}

GMCardData* CardDataList::GetCardData(int32_t cardTypeID) {
    return FindById(m_list, cardTypeID);
}

int32_t CardDataList::GetLevel(int32_t cardTypeID) {
    const GMCardData* card = GetCardData(cardTypeID);
    // A type without a record reports the default level, 1.
    return card ? card->Level : GMCardData().Level;
}

bool CardDataList::SetBuyCard(int32_t cardTypeID, int32_t cardLevel, bool isUpdata) {
    // This guarantees that the lookup below finds a record, so its pointer can be dereferenced. An
    // existing record is left alone.
    AddData({.ID = cardTypeID}, false);
    GMCardData& card = *GetCardData(cardTypeID);
    // The comparison has to be made before the level changes, because it is also the return value.
    // At level 3, buying 3 moves to 4 and returns true, buying 2 changes nothing and returns
    // false, and isUpdata with 5 sets 5 and returns false.
    const bool isPresentLevel = cardLevel == card.Level;
    if (isUpdata)
        card.SetLevel(cardLevel);
    else if (isPresentLevel)
        card.AddLevel();
    SaveData();
    return isPresentLevel;
}

void CardDataList::SaveData() const {
    DataAccessManager::SaveData(Constant::DataKey::CardDataList, *this);
}

void CardDataList::CopyData(const CardDataList& other) {
    m_list = WithoutRepeatedIds(other.m_list);
    SaveData();
}

}  // namespace Tarvok

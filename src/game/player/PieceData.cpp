/*
 * Keeps the pieces in two maps by type and flattens them into SerializationList, the form that is
 * saved. OnBeforeSerialize builds that list and OnAfterDeserialize sorts it back into the maps by
 * key. The getters call RefreshList when a list is missing or a common one is too short. Mending
 * alone saves nothing; that waits for the caller's Save.
 */
#include "game/player/PieceData.h"

namespace Tarvok {
namespace {

constexpr std::string_view kLayoutVersion = "Event2019111";
constexpr const char* kCommonKey = "CommonPieceList";
constexpr const char* kUniqueKey = "UniquePieceList";
constexpr int kCommonTypes = static_cast<int>(PieceData::CommonPieceIdCount.size());

bool IsAmong(int type, int typeCount) {
    return type >= 0 && type < typeCount;
}

}  // namespace

std::vector<int32_t>* PieceData::GetCommonPieceList(int pieceTypeID) {
    if (!IsAmong(pieceTypeID, kCommonTypes)) return nullptr;
    // Callers index the list, so one that was saved too short is mended like a missing one.
    const auto found = m_CommonPieceList.find(pieceTypeID);
    if (found == m_CommonPieceList.end() || std::ssize(found->second) < CommonPieceIdCount[pieceTypeID]) RefreshList();
    return &m_CommonPieceList[pieceTypeID];
}

std::vector<int32_t>* PieceData::GetUniquePieceList(int pieceTypeID) {
    if (!IsAmong(pieceTypeID, UniquePieceIdCount)) return nullptr;
    // Only a missing list is mended here, as an empty one is valid: no place is uncovered yet.
    if (!m_UniquePieceList.contains(pieceTypeID)) RefreshList();
    return &m_UniquePieceList[pieceTypeID];
}

void PieceData::InitCommonPiece(std::vector<int32_t>& list, int size) {
    if (std::ssize(list) < size) list.resize(size);
}

void PieceData::RefreshList() {
    // This may empty both maps, so it comes before the loops that fill them again.
    if (VersionID != kLayoutVersion) ChangeLayout();
    std::erase_if(m_CommonPieceList, [](const auto& entry) { return !IsAmong(entry.first, kCommonTypes); });
    for (int type = 0; type < kCommonTypes; ++type) {
        std::vector<int32_t>& list = m_CommonPieceList[type];
        InitCommonPiece(list, CommonPieceIdCount[type]);
        // InitCommonPiece only lengthens, so the surplus is cut here: with one slot, {7, 2}
        // becomes {7}.
        list.erase(list.begin() + CommonPieceIdCount[type], list.end());
    }
    std::erase_if(m_UniquePieceList, [](const auto& entry) { return !IsAmong(entry.first, UniquePieceIdCount); });
    for (int type = 0; type < UniquePieceIdCount; ++type) m_UniquePieceList.try_emplace(type);
}

// The puzzles of another festival are dropped. Its common pieces are kept when their first list fits the new one.
void PieceData::ChangeLayout() {
    VersionID = kLayoutVersion;
    m_UniquePieceList.clear();
    const auto first = m_CommonPieceList.find(kLotteryPieces);
    // The lottery list has one slot, so a saved length of 0 or 1 keeps the common lists of every
    // type and a length of 2 drops them all.
    if (first == m_CommonPieceList.end() || std::ssize(first->second) > CommonPieceIdCount[kLotteryPieces])
        m_CommonPieceList.clear();
}

void PieceData::OnBeforeSerialize() {
    // Without this, each save would append the lists to those of the save before.
    SerializationList.clear();
    for (const auto& [type, list] : m_CommonPieceList) SerializationList.push_back({list, type, kCommonKey});
    for (const auto& [type, list] : m_UniquePieceList) SerializationList.push_back({list, type, kUniqueKey});
}

void PieceData::OnAfterDeserialize() {
    m_CommonPieceList.clear();
    m_UniquePieceList.clear();
    for (const PieceDataList& saved : SerializationList) {
        // Of a repeated type the first entry holds, as emplace does not overwrite.
        if (saved.Key == kCommonKey) m_CommonPieceList.emplace(saved.ID, saved.DataList);
        if (saved.Key == kUniqueKey) m_UniquePieceList.emplace(saved.ID, saved.DataList);
    }
}

}  // namespace Tarvok

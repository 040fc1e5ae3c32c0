#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/player/Data.h"

namespace Tarvok {

// One list of the piece store as it is saved.
struct PieceDataList {
    std::vector<int32_t> DataList;
    int32_t ID = 0;
    std::string Key;
    TARVOK_FIELDS(DataList, ID, Key)
};

// The saved pieces of the skin lottery and the puzzles. Callers change a list in place and then call Save.
class PieceData : public Data<PieceData> {
public:
    static constexpr int kPuzzleCount = 3;
    // The types of common piece: one count for the skin lottery, and for each puzzle the pieces not yet placed.
    static constexpr int kLotteryPieces = 0;
    static constexpr int kPuzzlePieces = 1;
    // The number of slots of each type.
    static constexpr std::array<int, 2> CommonPieceIdCount = {1, kPuzzleCount};
    static constexpr int UniquePieceIdCount = kPuzzleCount;

    std::string_view name() const override { return "Piece"; }

    // Null for an unknown type.
    std::vector<int32_t>* GetCommonPieceList(int pieceTypeID);
    // The uncovered places of a puzzle; null for an unknown one.
    std::vector<int32_t>* GetUniquePieceList(int pieceTypeID);
    int32_t& LotteryPieces() { return GetCommonPieceList(kLotteryPieces)->front(); }

    // Pads the list with zeros.
    static void InitCommonPiece(std::vector<int32_t>& list, int size);
    // Brings the lists to the present layout.
    void RefreshList();

    void OnBeforeSerialize();
    void OnAfterDeserialize();
    TARVOK_FIELDS(VersionID, SerializationList)

private:
    using Lists = std::map<int32_t, std::vector<int32_t>>;

    void ChangeLayout();

    std::string VersionID;
    std::vector<PieceDataList> SerializationList;
    Lists m_CommonPieceList;
    Lists m_UniquePieceList;
};

}  // namespace Tarvok

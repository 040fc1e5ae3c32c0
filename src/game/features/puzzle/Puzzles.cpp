/*
 * Works out a puzzle's progress from the player's skins and the stored pieces, and keeps no state
 * of its own.
 */
#include "game/features/puzzle/Puzzles.h"

#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"

namespace Tarvok::Puzzles {

bool Exists(int puzzleId) {
    return puzzleId >= 0 && puzzleId < PieceData::kPuzzleCount;
}

bool IsWon(int puzzleId) {
    return PlayerService::Instance().HasSkin(SkinOf(puzzleId));
}

bool LacksPieces(int puzzleId) {
    if (!Exists(puzzleId) || IsWon(puzzleId)) return false;
    PieceData& pieces = PieceData::Instance();
    const int waiting = pieces.GetCommonPieceList(PieceData::kPuzzlePieces)->at(puzzleId);
    // With 7 places uncovered and 4 pieces waiting, 11 is below 12 and another piece fits; with 5
    // waiting it does not.
    return waiting + std::ssize(*pieces.GetUniquePieceList(puzzleId)) < kPieceCount;
}

int Current() {
    int puzzleId = 0;
    while (IsWon(puzzleId) && Exists(puzzleId + 1)) ++puzzleId;
    return puzzleId;
}

}  // namespace Tarvok::Puzzles

#pragma once

// The festival's puzzles, numbered from 0. Each earns a skin.
namespace Tarvok::Puzzles {

inline constexpr int kPieceCount = 12;
// The skin of puzzle 0; the others follow it.
inline constexpr int kFirstSkin = 107;

bool Exists(int puzzleId);
constexpr int SkinOf(int puzzleId) {
    return kFirstSkin + puzzleId;
}
bool IsWon(int puzzleId);
// Its skin is not owned, and its uncovered and waiting pieces do not fill it yet.
bool LacksPieces(int puzzleId);
// The first whose skin is not owned; the last once all are.
int Current();

}  // namespace Tarvok::Puzzles

#pragma once

#include <vector>

#include "support/GameTest.h"

namespace Tarvok {

class UICellEntity;

// A scenario on the home screen of a player past the tutorial, with a board of the test's choosing.
class BoardTest : public GameTest {
protected:
    static constexpr int kEmpty = -1;

    // One ball id for each cell. The player is at the highest level, so no level-up dialog interrupts.
    void StartWith(const std::vector<int>& balls, int ballLevel = 3, double gold = 0);
    // Replaces the stored board and rebuilds, as a download does. It takes a few frames to show.
    static void ReplaceBoard(const std::vector<int>& balls);

    static UICellEntity& Cell(int tag);
    static Vec2 At(int tag);
    // The middle of the collider with that tag.
    static Vec2 AtCollider(std::string_view colliderTag);
    // Long enough for any merge, swap or drop to end.
    void Settle() { Step(40); }
    void DragBall(int fromTag, int toTag);

    // The ball ids in the cells, and in the saved document.
    static std::vector<int> Board();
    static std::vector<int> SavedBoard();
    // The save, the ball entities, the level labels and the income all agree with the cells.
    static void ExpectInStep();
};

}  // namespace Tarvok

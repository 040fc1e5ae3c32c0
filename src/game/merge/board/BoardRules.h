#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

// The rules of the merge board that need no scene.
namespace Tarvok::BoardRules {

inline constexpr int kCellEntityType = 3001;
inline constexpr int kBallEntityType = 3002;
// Where cells and balls wait between their show and their placing.
inline const Vec3 kOffScreen{-1000, 1000, 1};

// The cells' places in board order; none unless there are 4 to 12.
std::vector<Vec2> CellPositions(int cellCount);

// The best value among the four balls a few levels under the highest. Negative while there is none.
int QuickPurchaseBall(int ballLevel, const std::function<double(int ballId)>& goldPrice);

// The index of a weight. `draw(n)` gives a whole number from 0 to n - 1.
std::optional<size_t> PickDrop(std::span<const int> weights, const std::function<int(int)>& draw);

struct PlacedBall {
    int ballId;
    Vec2 position;
};
// From and to of the merge hint: the closest two of the highest ball that has a twin and can still merge.
std::optional<std::pair<Vec2, Vec2>> HintedPair(std::span<const PlacedBall> balls, int ballCount);
// From and to of the merge lesson: two that lie side by side or one above the other, of the highest ball that has
// such a twin and can still merge, else the hint's pair.
std::optional<std::pair<Vec2, Vec2>> LessonPair(std::span<const PlacedBall> balls, int ballCount);
// Whether two cells lie side by side or one above the other.
bool AreNeighbours(Vec2 a, Vec2 b);
float HintMoveSeconds(float distance);

}  // namespace Tarvok::BoardRules

/*
 * Computes cell places, the best purchase, weighted draws and merge pairs from plain values, and
 * keeps no state. CellPositions lays cells out by kCellPitch, and AreNeighbours and
 * HintMoveSeconds measure by it, so what they are given has to be in that scale.
 */
#include "game/merge/board/BoardRules.h"

#include <array>
#include <numeric>

#include "game/player/GridDataList.h"

namespace Tarvok::BoardRules {
namespace {

constexpr Vec2 kCellPitch{260, 266};
constexpr float kTopRowY = 226;

// How many cells each row holds, from the top, for boards of 4 to 12 cells. Every row is centred.
constexpr std::array<std::array<int, 3>, 9> kRowLengths = {
    {{2, 2, 0}, {2, 2, 1}, {2, 2, 2}, {3, 2, 2}, {4, 2, 2}, {4, 3, 2}, {4, 4, 2}, {4, 4, 3}, {4, 4, 4}}};

// `weight` of these balls merge into the same higher one, which makes their prices comparable.
struct Candidate {
    int levelOffset;
    int weight;
};
constexpr std::array<Candidate, 4> kCandidates = {{{8, 16}, {7, 8}, {6, 4}, {5, 2}}};

}  // namespace

std::vector<Vec2> CellPositions(int cellCount) {
    if (cellCount < GridDataList::kFewestCells || cellCount > GridDataList::kMostCells) return {};
    std::vector<Vec2> positions;
    float y = kTopRowY;
    for (const int length : kRowLengths[cellCount - GridDataList::kFewestCells]) {
        // A row of 3 lies at x = -260, 0 and 260, a row of 2 at -130 and 130.
        for (int column = 0; column < length; ++column)
            positions.emplace_back(static_cast<float>(2 * column + 1 - length) / 2 * kCellPitch.x, y);
        y -= kCellPitch.y;
    }
    return positions;
}

int QuickPurchaseBall(int ballLevel, const std::function<double(int)>& goldPrice) {
    int best = -1;
    double bestScore = 0;
    for (const Candidate& candidate : kCandidates) {
        const int ballId = ballLevel - 1 - candidate.levelOffset;
        // Ids rise through the table, so negative ones come first, and their 0 lets the next
        // candidate in. At ballLevel 7 the ids are -2, -1, 0 and 1: ball 0 replaces the negative
        // ones, and with prices above zero ball 1 wins only if twice its price is under four times
        // that of ball 0.
        const double score = ballId < 0 ? 0 : goldPrice(ballId) * candidate.weight;
        if (bestScore > 0 && bestScore <= score) continue;
        best = ballId;
        bestScore = score;
    }
    return best;
}

std::optional<size_t> PickDrop(std::span<const int> weights, const std::function<int(int)>& draw) {
    int remaining = std::accumulate(weights.begin(), weights.end(), 0);
    for (size_t i = 0; i < weights.size() && remaining > 0; ++i) {
        if (draw(remaining) <= weights[i]) return i;
        remaining -= weights[i];
    }
    return std::nullopt;
}

std::optional<std::pair<Vec2, Vec2>> HintedPair(std::span<const PlacedBall> balls, int ballCount) {
    std::optional<std::pair<Vec2, Vec2>> pair;
    int bestId = -1;
    float bestDistance = 0;
    for (auto from = balls.begin(); from != balls.end(); ++from) {
        // An equal id goes on, as it may give a closer pair; the last id has nothing higher to
        // merge into.
        if (from->ballId < bestId || from->ballId >= ballCount - 1) continue;
        for (auto to = from + 1; to != balls.end(); ++to) {
            const float distance = glm::distance(from->position, to->position);
            // A higher id beats any distance; at the same id only a shorter distance does, so a
            // tie keeps the earlier pair.
            if (to->ballId != from->ballId || (to->ballId == bestId && distance >= bestDistance)) continue;
            pair = {from->position, to->position};
            bestId = to->ballId;
            bestDistance = distance;
        }
    }
    return pair;
}

std::optional<std::pair<Vec2, Vec2>> LessonPair(std::span<const PlacedBall> balls, int ballCount) {
    std::optional<std::pair<Vec2, Vec2>> pair;
    int bestId = -1;
    for (auto from = balls.begin(); from != balls.end(); ++from) {
        // Here an equal id is skipped too, since the first neighbours found for a ball will do.
        if (from->ballId <= bestId || from->ballId >= ballCount - 1) continue;
        for (auto to = from + 1; to != balls.end(); ++to)
            if (to->ballId == from->ballId && AreNeighbours(from->position, to->position)) {
                pair = {from->position, to->position};
                bestId = to->ballId;
                break;
            }
    }
    return pair ? pair : HintedPair(balls, ballCount);
}

// Rows of another length are centred, so that a cell under another may lie half a cell aside; those are no neighbours.
bool AreNeighbours(Vec2 a, Vec2 b) {
    constexpr float kInLine = 0.25f;
    // Counted in cells: one that lies 130 aside in the next row gives (0.5, 1), and 0.5 is over
    // the limit.
    const Vec2 apart = glm::abs(a - b) / kCellPitch;
    return (apart.y < kInLine && std::abs(apart.x - 1) < kInLine) ||
           (apart.x < kInLine && std::abs(apart.y - 1) < kInLine);
}

float HintMoveSeconds(float distance) {
    constexpr float kSecondsPerFurtherCell = 0.7f;
    // One pitch of 260 takes 1 second, two take 1.7.
    return 1 + (distance - kCellPitch.x) / kCellPitch.x * kSecondsPerFurtherCell;
}

}  // namespace Tarvok::BoardRules

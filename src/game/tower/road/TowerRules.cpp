/*
 * Computes a tower's layout from plain numbers: floor counts, level rows, bricks, sizes, gaps and
 * prop angles. Apart from the random draws for obstacles, each result depends only on the
 * arguments. DrawObstacleMask decides which pieces are black, and ReadyRandomPos later places
 * something over the clear ones.
 */
#include "game/tower/road/TowerRules.h"

#include "engine/core/Random.h"
#include "game/shell/Constant.h"

namespace Tarvok::TowerRules {
namespace {

constexpr int kEndlessFloors = 20000;
constexpr float kEndlessWaveFloors = 200;
constexpr int kFirstRepeatingRow = 18;
constexpr int kRepeatingRows = 4;
constexpr int kFirstBricks = 5;
constexpr int kLevelsPerBrick = 5;
constexpr float MinFloorSize = 0.75f;
constexpr float MaxFloorSize = 1.25f;
constexpr float TouchAngle = 10;

constexpr float kEasyDepth = 0.5f;
constexpr int kFewestPiecesForSecondGap = 4;
constexpr int kDrawsForSecondGap = 10;

// Away from the first gap, if ten draws find such a place.
int DrawSecondGap(int pieces, int firstGap) {
    int gap = 0;
    for (int draw = 0; draw < kDrawsForSecondGap; ++draw) {
        gap = Random::Range(0, pieces);
        // Neighbours of the first gap are refused as well. If all ten draws fail, the last one
        // stands, and it may be the first gap itself.
        if (std::abs(gap - firstGap) > 1) break;
    }
    return gap;
}

}  // namespace

int FloorCount(GameMode mode, int level) {
    if (mode == GameMode::Time) return kEndlessFloors;
    // Level 10 gives 282 floors in hard mode and 84 otherwise; the caps are reached at levels 69
    // and 68. Working in doubles keeps very high levels from overflowing before the cap applies.
    return Saturate<int>(mode == GameMode::Hard ? std::min(2.0 * level + 262, 400.0)
                                                : std::min(2.0 * level + 64, 200.0));
}

int LevelRowId(int level) {
    // Levels below 1 use row 1. From level 18 on, rows 18 to 21 repeat by remainder: level 18 uses
    // row 20, level 19 row 21 and level 20 row 18.
    return level < kFirstRepeatingRow ? std::max(level, 1) : kFirstRepeatingRow + level % kRepeatingRows;
}

int BrickIndex(int level, int brickCount) {
    // Level 12 has 12 / 5 + 5 = 7 bricks to choose from, if there are that many, and takes index
    // 12 % 7 = 5.
    return level % std::min(brickCount, level / kLevelsPerBrick + kFirstBricks);
}

float FloorHeight(int floor) {
    return -Constant::Player::SpaceBetweenRoadGroup * floor;
}

float EndlessDepth(int floor) {
    return PingPong(floor / kEndlessWaveFloors);
}

float ColorProgress(GameMode mode, int floor, int floorCount) {
    // Dividing by floorCount - 1 gives the last floor exactly 1; the lower bound of 1 avoids a
    // division by zero in a tower of one floor.
    return mode == GameMode::Time ? EndlessDepth(floor)
                                  : Clamp01(static_cast<float>(floor) / std::max(floorCount - 1, 1));
}

float WaveScale(int floor, int halfPeriod) {
    return Lerp(MinFloorSize, MaxFloorSize, PingPong(static_cast<float>(floor) / halfPeriod));
}

ObstacleMask DrawObstacleMask(int pieces, int fill, float depth) {
    // Entries beyond `pieces` stay false. That is why the checks below count black pieces rather
    // than gaps, and why the first false entry is the real gap when there is exactly one.
    ObstacleMask mask{};
    for (int piece = 0; piece < pieces; ++piece) mask.at(piece) = Random::Range(0, 100) < fill;
    if (std::ranges::count(mask, true) == pieces) mask[Random::Range(0, pieces)] = false;

    const bool hasOneGap = std::ranges::count(mask, true) == pieces - 1;
    if (hasOneGap && depth < kEasyDepth && pieces >= kFewestPiecesForSecondGap)
        mask[DrawSecondGap(pieces, static_cast<int>(std::ranges::find(mask, false) - mask.begin()))] = false;
    return mask;
}

float ReadyRandomPos(const FloorCache& floor, float draw) {
    // The draw is stretched over the clear pieces, each one unit wide. With 4 pieces, piece 1
    // black and a draw of 0.5, it starts at 1.5; piece 0 takes 1, piece 1 is skipped, and piece 2
    // gives (0.5 + 2 - 0.5) * 90 = 180 degrees, its centre. Without a clear piece the result is 0.
    float left = draw * std::ranges::count(floor, 0, &RoadCacheData::IsObs);
    for (size_t piece = 0; piece < floor.size(); ++piece) {
        if (floor[piece].IsObs) continue;
        if (left <= 1) return (left + piece - 0.5f) * 360 / floor.size();
        left -= 1;
    }
    return left;
}

float CurveTime(float angle, int pieces) {
    const int wholeDegrees = 360 / pieces;  // as the brick shapes measure a piece
    const auto span = static_cast<float>(wholeDegrees);
    const float time = std::fmod(angle, span) / span;
    // Pieces are centred on multiples of the span, so the fraction is shifted by half. With 4
    // pieces, 0 degrees gives 0.5, 30 gives about 0.83 and 60 about 0.17.
    return time > 0.5f ? time - 0.5f : time + 0.5f;
}

bool FacesBall(float towerYaw, float propAngle) {
    // The ball's side is at 180 degrees. A tower yaw of 85 and a prop at 90 make 175, which is
    // within the 10 degrees allowed.
    return std::abs(Repeat(towerYaw + propAngle, 360) - 180) < TouchAngle;
}

}  // namespace Tarvok::TowerRules

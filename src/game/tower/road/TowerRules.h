#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "game/player/GameMode.h"

namespace Tarvok {

// One piece of a floor that has been laid out but need not be shown yet.
struct RoadCacheData {
    Vec3 Pos{0};
    int IsObs = 0;  // 1 for a black piece
    float EntityAngle = 0;
    Color WallCol{0};
};
using FloorCache = std::vector<RoadCacheData>;

// Also the index of the prop's model and of its burst.
enum class PropType { Time, Gold, Diamond, SkinPiece, Puzzle, ExchangePiece };

// A prop that waits for its floor to be shown.
struct PropCahceData {
    PropType TypeId = PropType::Time;
    float PosAngel = 0;  // against its floor's turn
    int CurrentLevel = 0;
};

// The rules of a tower's layout that need no scene.
namespace TowerRules {

// The pieces of a floor.
inline constexpr int kFewestPieces = 1;
inline constexpr int kMostPieces = 10;
// How far in front of the axis the ball plays on a floor of scale 1.
inline constexpr float kBallDistance = 1.2f;
// Which pieces of a floor are black.
using ObstacleMask = std::array<bool, kMostPieces>;

int FloorCount(GameMode mode, int level);
int LevelRowId(int level);
// Low levels have the first five bricks, and one more joins every five levels.
int BrickIndex(int level, int brickCount);
float FloorHeight(int floor);
// How far down the tower a floor is, 0 to 1. An endless tower goes there and back.
float ColorProgress(GameMode mode, int floor, int floorCount);
float EndlessDepth(int floor);
// The size of a floor in a tower that swells and shrinks.
float WaveScale(int floor, int halfPeriod);

// `fill` is each piece's chance in percent. One piece always stays clear, and two in the upper half of the tower.
ObstacleMask DrawObstacleMask(int pieces, int fill, float depth);
// The angle, against the floor's turn, of the place that a draw from 0 to 1 picks among the clear pieces.
float ReadyRandomPos(const FloorCache& floor, float draw);
// Where an angle against the floor's turn lies across its piece; 0.5 is the centre line.
float CurveTime(float angle, int pieces);
// Whether a prop at that angle on the tower has come round to the ball.
bool FacesBall(float towerYaw, float propAngle);

}  // namespace TowerRules
}  // namespace Tarvok

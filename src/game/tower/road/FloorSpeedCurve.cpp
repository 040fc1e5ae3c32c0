/*
 * Draws a random zigzag of turn rates and turns it into angles by summing the rate over the time
 * that the ball takes for each floor. A query first extends the nodes far enough, then reads the
 * ramp that holds its floor. Nodes store rates less the base rate, so kBaseRate is added wherever
 * the limits are checked. They stay in rising order of Level, which the binary search in
 * NodeBefore needs.
 */
#include "game/tower/road/FloorSpeedCurve.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/shell/Constant.h"

namespace Tarvok {
namespace {

constexpr float kBaseRate = Constant::Player::RotateAnglePerSecond;
constexpr float kSecondsPerFloor = Constant::Player::SpaceBetweenRoadGroup / Constant::Player::BallMoveSpeed;
constexpr int kLevelRampLength = 30;

float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

float DrawAcceleration(float from, float to) {
    return std::floor(Random::Range(from, to));
}

// NodeOffset as it is at a floor on the ramp that leaves that node.
float OffsetAt(const FloorSpeedNode& from, int level) {
    // Sums the rates of the floors passed: 10 at the node, 2 more per floor and 3 floors give 10 +
    // 12 + 14 = 36, which is (10 + 2 * 2 / 2) * 3, before the factor of seconds.
    const auto floors = static_cast<float>(level - from.Level);
    return from.NodeOffset + (from.OutSpeed + from.Accelerated * (floors - 1) / 2) * kSecondsPerFloor * floors;
}

}  // namespace

// The last node must lie beyond the floor, because its outgoing rate and acceleration may still be
// redrawn by the next Extend.
void FloorSpeedCurve::NextSpeedNode(int level) {
    if (m_nodes.empty()) Begin();
    while (m_nodes.back().Level <= level) Extend();
}

// The tower starts at the base rate, either way round, and speeds up.
void FloorSpeedCurve::Begin() {
    const float rate = Random::Value() > 0.5f ? 0 : -2 * kBaseRate;
    m_nodes.push_back({0, rate, rate, 0, Sign(rate + kBaseRate) * DrawAcceleration(MinAccelerated, MaxAccelerated)});
}

void FloorSpeedCurve::Extend() {
    const FloorSpeedNode& last = m_nodes.back();
    // Seen in the direction of the ramp, which then always rises.
    const float speed = (last.InSpeed + kBaseRate) * (last.Accelerated > 0 ? 1 : -1);
    if (speed >= MaxAngleSpeed) return TurnAtLimit(MaxWarpChance);
    // Slowing down shows as a negative speed here: a true rate of 60 that is falling gives -60,
    // which is the inner limit.
    if (speed < 0 && speed >= -MinAngleSpeed) return TurnAtLimit(MinWarpChance);
    if (m_nodes.size() < 2) return Append();
    MoveLastNodeOn();
}

void FloorSpeedCurve::TurnAtLimit(float warpChance) {
    FloorSpeedNode& last = m_nodes.back();
    if (Random::Value() < warpChance) {
        // Mirrors the true rate: with a base of 90, a relative 90 is 180 and becomes -270, which
        // is -180. The acceleration keeps its sign, so a ramp that sped up is followed by one that
        // slows down.
        last.OutSpeed = -2 * kBaseRate - last.InSpeed;
        last.Accelerated = Sign(last.Accelerated) * DrawAcceleration(MinAccelerated, MaxAccelerated);
    } else {
        last.Accelerated = -Sign(last.Accelerated) * DrawAcceleration(MinAccelerated, MaxAccelerated + 1);
    }
    Append();
}

void FloorSpeedCurve::Append() {
    const FloorSpeedNode last = m_nodes.back();
    const int floors = RampLength(last.OutSpeed + kBaseRate, last.Accelerated);
    const float rate = last.OutSpeed + last.Accelerated * floors;
    m_nodes.push_back({last.Level + floors, rate, rate, OffsetAt(last, last.Level + floors), last.Accelerated});
}

void FloorSpeedCurve::MoveLastNodeOn() {
    FloorSpeedNode& last = m_nodes.back();
    const float speed = last.InSpeed + kBaseRate;
    const int floors = RampLength(speed, last.Accelerated) + (last.Accelerated > 0 && speed <= 0 ? 1 : 0);
    last.OutSpeed = last.InSpeed += last.Accelerated * floors;
    last.Level += floors;
    last.NodeOffset = OffsetAt(*NodeBefore(last.Level), last.Level);
}

// The floors until the next limit.
int FloorSpeedCurve::RampLength(float speed, float accelerated) const {
    if (accelerated == 0) return kLevelRampLength;
    const float rising = speed > 0 ? MaxAngleSpeed : -MinAngleSpeed;
    const float falling = speed > 0 ? MinAngleSpeed : -MaxAngleSpeed;
    // Rounded up, so that the node reaches the limit or passes it: from 61 to 180 at 2 per floor
    // takes 60 floors and ends at 181. At least 1, so that the loop in NextSpeedNode moves on.
    return std::max(1, Saturate<int>(std::ceil(((accelerated > 0 ? rising : falling) - speed) / accelerated)));
}

const FloorSpeedNode* FloorSpeedCurve::NodeBefore(int level) const {
    const auto next = std::ranges::lower_bound(m_nodes, level, {}, &FloorSpeedNode::Level);
    return next == m_nodes.begin() ? nullptr : &*std::prev(next);
}

float FloorSpeedCurve::Speed(int level) {
    NextSpeedNode(level);
    // NodeBefore looks strictly below its argument, so level + 1 lets a node at this very floor
    // count, with its OutSpeed.
    const FloorSpeedNode* from = NodeBefore(level + 1);
    return kBaseRate + (from ? from->OutSpeed + from->Accelerated * (level - from->Level) : 0);
}

float FloorSpeedCurve::ExtraTurn(int level) {
    NextSpeedNode(level - 1);
    const FloorSpeedNode* from = NodeBefore(level);
    return from ? -OffsetAt(*from, level) : 0;
}

float FloorSpeedCurve::ExtraStep(int level) {
    NextSpeedNode(level);
    return level > 0 ? (Speed(level - 1) - kBaseRate) * -kSecondsPerFloor : 0;
}

}  // namespace Tarvok

#pragma once

#include <vector>

namespace Tarvok {

// A corner of the speed curve. Its rates are relative: the tower's turn rate less the base rate.
struct FloorSpeedNode {
    int Level = 0;
    float InSpeed = 0;
    float OutSpeed = 0;
    float NodeOffset = 0;   // degrees gained on the base rate while the ball falls to this floor
    float Accelerated = 0;  // per floor, from here on
};

// The turn rate of hard play, floor by floor: straight ramps between an inner and an outer limit, at which the tower
// either reverses at once or ramps back. It is drawn only as far as it is asked for.
class FloorSpeedCurve {
public:
    float MaxAngleSpeed = 180;
    float MinAngleSpeed = 60;
    float MaxAccelerated = 1;
    float MinAccelerated = 3;
    float MaxWarpChance = 0.3f;
    float MinWarpChance = 0.6f;

    void Clear() { m_nodes.clear(); }
    // Goes on until the last node stands beyond that floor.
    void NextSpeedNode(int level);

    // Degrees a second while that many floors are broken.
    float Speed(int level);
    // The turn that a floor is given in advance, to make up for what the tower gains while the ball falls to it.
    float ExtraTurn(int level);
    // ExtraTurn of that floor less that of the one above it.
    float ExtraStep(int level);

private:
    void Begin();
    void Extend();
    void TurnAtLimit(float warpChance);
    void MoveLastNodeOn();
    void Append();
    int RampLength(float speed, float accelerated) const;
    const FloorSpeedNode* NodeBefore(int level) const;

    std::vector<FloorSpeedNode> m_nodes;
};

}  // namespace Tarvok

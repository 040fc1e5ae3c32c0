#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace Tarvok {

// What the bake has found out about a brick.
struct BrickShape {
    std::string mesh;
    std::vector<float> times;
    std::vector<float> distances;
    TARVOK_FIELDS(mesh, times, distances)

    // From 0 to 1 across a piece: how far from the axis a ball touches it.
    Curve ContactCurve() const;
};

namespace BrickShapes {

// In the asset tree: an object of shapes by brick id.
inline constexpr const char* kFile = "GResources/BrickShapes.json";

std::map<int, BrickShape> Load();

}  // namespace BrickShapes

// Measures the contact curve of the brick that stands at its node. The bake runs it on every brick.
class GetBrickCurve final : public Component {
public:
    Curve curve;
    int Piece = 1;  // pieces in a floor
    int Angle = 0;  // whole degrees of one
    float Radiu = 0.5f;

    void CheckBrickCurve();

    void Bind(Binder& binder) override;

private:
    Vec3 Direction(float degree) const;
};

}  // namespace Tarvok

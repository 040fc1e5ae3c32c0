/*
 * Turns a brick's outline into a curve of contact distance across the piece: GetBrickCurve probes
 * it with sphere casts, and BrickShape rebuilds such a curve from stored keys.
 */
#include "game/tower/road/BrickShapes.h"

#include "engine/core/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"
#include "game/common/GMDebug.h"

namespace Tarvok {
namespace {

constexpr float kProbeStart = 3;
constexpr float kProbeLength = 4;

}  // namespace

TARVOK_COMPONENT(GetBrickCurve)

Curve BrickShape::ContactCurve() const {
    Curve curve;
    // Throws if there are fewer distances than times.
    for (size_t key = 0; key < times.size(); ++key) curve.keys.push_back({times[key], distances.at(key)});
    curve.SmoothTangents();
    return curve;
}

std::map<int, BrickShape> BrickShapes::Load() {
    return FromJson<std::map<int, BrickShape>>(Assets::ReadBytes(fmt::format("{}/{}", Assets::kTree, kFile)));
}

void GetBrickCurve::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, Piece, Radiu);
}

// Counted from the piece's first edge.
Vec3 GetBrickCurve::Direction(float degree) const {
    return Euler({0, degree - Angle / 2.0f, 0}) * kForward;
}

void GetBrickCurve::CheckBrickCurve() {
    // Whole division, so Piece must not be 0. 8 pieces give 45 degrees, probed 46 times from -22.5
    // to 22.5. A cast that hits after 2.2 units stores 3 - 2.2 = 0.8; a miss only logs its degree
    // and leaves its key out.
    Angle = 360 / Piece;
    curve = {};
    for (int degree = 0; degree <= Angle; ++degree) {
        const Vec3 outwards = Direction(static_cast<float>(degree));
        const Vec3 start = GetNode()->Position() + outwards * kProbeStart;
        if (const std::optional<CastHit> hit = Physics::SphereCast(start, Radiu, -outwards, kProbeLength))
            curve.keys.push_back({static_cast<float>(degree) / Angle, std::abs(kProbeStart - hit->distance)});
        else
            GMDebug::Log("{}", degree);
    }
    curve.SmoothTangents();
}

}  // namespace Tarvok

/*
 * Builds the veil as two rings of quads around the hole, a narrow one that fades in and a wide one
 * that covers the rest, and rebuilds them only when the hole changes.
 */
#include "game/tower/screens/Spotlight.h"

#include <cmath>

#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

constexpr int kSegments = 48;
constexpr float kSoftEdge = 14;

struct Rim {
    float radius;
    Color color;
};

void AddBand(UIMesh& mesh, Vec2 center, const Rim& inner, const Rim& outer) {
    const auto add = [&](int segment, const Rim& rim) {
        // The remainder turns segment 48 back into 0, so the ring closes on exactly the points it
        // began with.
        const float angle = 2 * kPi * static_cast<float>(segment % kSegments) / kSegments;
        mesh.vertices.push_back({center + rim.radius * Vec2(std::sin(angle), std::cos(angle)), Vec2(0), rim.color});
    };
    for (int segment = 0; segment < kSegments; ++segment) {
        add(segment, outer);
        add(segment + 1, outer);
        add(segment + 1, inner);
        add(segment, inner);
    }
}

}  // namespace

TARVOK_COMPONENT(Spotlight)

void Spotlight::SetHole(Vec2 center, float radius) {
    if (center == m_center && radius == m_radius) return;
    m_center = center;
    m_radius = radius;
    SetVerticesDirty();
}

void Spotlight::OnPopulateMesh(UIMesh& mesh) {
    // The colour of the veil with no alpha, so that only the opacity changes across the soft edge.
    const Rim hole{m_radius, {Vec3(GetColor()), 0}};
    const Rim edge{m_radius + kSoftEdge, GetColor()};
    // Adds the distance of the hole from the origin and the diagonal of the node, to reach past
    // the corners wherever the hole is. Radius 100 at (300, 400) in 600 by 800 gives 114 + 500 +
    // 1000 = 1614.
    const Rim beyondCorners{edge.radius + glm::length(m_center) + glm::length(GetNode()->Size()), GetColor()};
    AddBand(mesh, m_center, hole, edge);
    AddBand(mesh, m_center, edge, beyondCorners);
}

}  // namespace Tarvok

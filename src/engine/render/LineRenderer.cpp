/*
 * Draws bands that turn towards the camera, along fixed points or behind a moving node.
 * LineRenderer and TrailRenderer only supply the points; DrawThrough builds the triangles afresh
 * at each draw, because they depend on where the camera looks. A trail collects its marks in the
 * Animation phase and joins them to the node's present place when drawn.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

constexpr float kLeastStep = 1e-4f;

}  // namespace

TARVOK_COMPONENT(LineRenderer)
TARVOK_COMPONENT(TrailRenderer)

void RibbonRenderer::Bind(Binder& binder) {
    Renderer::Bind(binder);
    TARVOK_BIND(binder, material, widthMultiplier, width, color);
}

void RibbonRenderer::DrawThrough(std::span<const Vec3> points, Batcher& batcher) const {
    std::vector<Vec3> path;
    std::vector<float> distances;
    for (const Vec3& point : points) {
        // Measured from the last point kept, so many tiny steps still add up to a new point.
        // Dropping the near ones keeps headings from shrinking to nothing.
        const float step = path.empty() ? 0 : glm::distance(point, path.back());
        if (!path.empty() && step < kLeastStep) continue;
        distances.push_back(path.empty() ? 0 : distances.back() + step);
        path.push_back(point);
    }
    // Two kept points are at least kLeastStep apart, so the total length that `along` is divided
    // by is above zero.
    if (path.size() < 2) return;

    const Node* eye = batcher.GetCamera().GetNode();
    const Vec3 forward = eye->Forward();
    // The side to use if the path starts straight along the view, where the cross product gives no
    // direction. Later points in that case keep the side of the point before.
    Vec3 side = eye->Rotation() * kRight;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t index = 0; index < path.size(); ++index) {
        // From the neighbour before to the neighbour after, which smooths the bends; the two ends
        // have one neighbour and use themselves for the other.
        const Vec3 heading = path[std::min<size_t>(index + 1, path.size() - 1)] - path[index == 0 ? 0 : index - 1];
        // Where the path doubles back, as a bouncing ball's does, the band must not twist.
        if (const Vec3 across = glm::cross(heading, forward); glm::length(across) > kLeastStep)
            side = glm::normalize(index > 0 && glm::dot(across, side) < 0 ? -across : across);
        const float along = distances[index] / distances.back();
        const Vec3 half = side * (width.Evaluate(along) * widthMultiplier / 2);
        vertices.push_back({path[index] - half, {along, 0}, color.Evaluate(along)});
        vertices.push_back({path[index] + half, {along, 1}, color.Evaluate(along)});
        // Each point adds two vertices, so point 1 joins vertices 0 and 1 to 2 and 3, with the
        // triangles 0 1 3 and 0 3 2.
        if (index > 0)
            for (uint32_t corner : {0, 1, 3, 0, 3, 2}) indices.push_back(index * 2 - 2 + corner);
    }
    batcher.AddTriangles({.material = material.get()}, vertices, indices);
}

void LineRenderer::Draw(Batcher& batcher) {
    DrawThrough(positions, batcher);
}

void LineRenderer::Bind(Binder& binder) {
    RibbonRenderer::Bind(binder);
    TARVOK_BIND(binder, positions);
}

void TrailRenderer::Draw(Batcher& batcher) {
    // Marks are spaced out, so the node's own position comes first to keep the band attached to
    // it. If the newest mark lies in the same place, DrawThrough drops it.
    std::vector<Vec3> points{GetNode()->Position()};
    for (const Mark& mark : m_marks) points.push_back(mark.position);
    DrawThrough(points, batcher);
}

void TrailRenderer::Bind(Binder& binder) {
    RibbonRenderer::Bind(binder);
    TARVOK_BIND(binder, time, minVertexDistance);
}

void TrailRenderer::Awake() {
    Frame::On(Phase::Animation, this, [this] {
        if (IsLive()) Follow();
    });
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Marks left over would join the old place to the new one if the node were moved and switched
    // on again within `time`.
    Clear();
}

// The oldest marks are at the back, so dropping can stop at the first that is young enough.
// Distance is measured from the newest mark, so slow movement still leaves one in the end.
void TrailRenderer::Follow() {
    while (!m_marks.empty() && Clock::Time() - m_marks.back().time > time) m_marks.pop_back();
    const Vec3 position = GetNode()->Position();
    if (m_marks.empty() || glm::distance(position, m_marks.front().position) >= minVertexDistance)
        m_marks.push_front({position, Clock::Time()});
}

}  // namespace Tarvok

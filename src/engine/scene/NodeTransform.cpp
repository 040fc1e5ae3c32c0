/*
 * Keeps a node's position, rotation, scale and anchored rectangle relative to its parent, and
 * derives the world matrix from them on demand. The local setters store a value and mark the node
 * and its descendants stale through Invalidate; WorldMatrix recomputes, parent first, when it is
 * next asked for. The world setters convert into the parent's space and go through the local ones.
 * Only the anchored position is stored, so the local position follows the parent's size and pivot.
 */
#include <utility>

#include "engine/scene/Node.h"

namespace Tarvok {

Vec3 Node::LocalPosition() const {
    return m_anchoredPosition + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    m_anchoredPosition = position - Vec3(AnchorPoint(), 0);
    Invalidate();
}

void Node::SetLocalRotation(const Quat& rotation) {
    m_rotation = rotation;
    Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale) Invalidate();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

const Mat4& Node::WorldMatrix() const {
    if (m_stale) Recompute();
    return m_worldMatrix;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // Every point of a node scaled to nothing is its origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(m_pivot, pivot) != pivot) Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    m_anchoredPosition = {position, m_anchoredPosition.z};
    Invalidate();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_sizeDelta, delta) != delta) Invalidate();
}

Vec2 Node::Size() const {
    if (!m_parent || m_anchorMin == m_anchorMax) return m_sizeDelta;
    // A parent 200 wide, anchors from 0 to 1 and a delta of -20 give 180.
    return m_parent->Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - (Size() - m_sizeDelta));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Reads the new m_sizeDelta, so it has to come second. Offsets of 10 and -10 with a pivot of
    // 0.5 give a delta of -20 and a position of 10 - 10 = 0.
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void Node::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 centre = TransformPoint({local.Center(), 0});
    // Half the extents of the upright box round the turned rectangle: 100 by 50 after a quarter
    // turn reaches 25 by 50. m_worldMatrix is read directly here, which relies on TransformPoint
    // having been called first.
    const Vec2 reach =
        (glm::abs(Vec2(m_worldMatrix[0]) * local.Width()) + glm::abs(Vec2(m_worldMatrix[1]) * local.Height())) / 2.0f;
    return {centre - reach, centre + reach};
}

// Where the anchored position is measured from, against the parent's pivot.
Vec2 Node::AnchorPoint() const {
    if (!m_parent) return Vec2(0);
    const Vec2 fraction = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot;
    return fraction == Vec2(0) ? fraction : m_parent->Size() * fraction;
}

void Node::Invalidate() {
    // A stale node has only stale descendants, because Recompute brings the ancestors up to date
    // before it clears its own flag, so the walk can stop here.
    if (std::exchange(m_stale, true)) return;
    for (Node* child : m_children) child->Invalidate();
}

void Node::Recompute() const {
    const glm::mat3 turn = glm::mat3_cast(m_rotation);
    const Mat4 local{Vec4(turn[0] * m_scale.x, 0), Vec4(turn[1] * m_scale.y, 0), Vec4(turn[2] * m_scale.z, 0),
                     Vec4(LocalPosition(), 1)};
    m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
    m_stale = false;
}

}  // namespace Tarvok

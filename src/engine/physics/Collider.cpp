/*
 * Keeps each enabled collider known to the PhysicsWorld and gives it a collision shape on demand.
 * The world first compares bounding boxes through MayTouch, and asks for PlacedShape only when
 * those meet. The shape is built late, kept until the scale or the geometry changes, and moved to
 * the node each time it is asked for.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(BoxCollider)
TARVOK_COMPONENT(MeshCollider)

Collider::Collider() = default;
// Defined here because destroying m_shape needs the whole PhysicsShape type, which the header only
// declares.
Collider::~Collider() = default;

void Collider::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("probe", m_probe);
}

void Collider::ShapeChanged() {
    m_shape.reset();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().colliders.push_back(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Forget(*this);
}

std::pair<Vec3, Vec3> Collider::WorldBounds() const {
    const auto [centre, reach] = LocalBounds();
    const Mat4& world = GetNode()->WorldMatrix();
    // Absolute axes give the upright box around a turned one: half sizes of 1 by 1, turned by 45
    // degrees about z, reach about 1.41 in x and y.
    return {world * Vec4(centre, 1),
            glm::abs(world[0]) * reach.x + glm::abs(world[1]) * reach.y + glm::abs(world[2]) * reach.z};
}

bool Collider::MayTouch(Vec3 centre, Vec3 reach) const {
    const auto [ownCentre, ownReach] = WorldBounds();
    return glm::all(glm::lessThanEqual(glm::abs(ownCentre - centre), ownReach + reach));
}

PhysicsShape* Collider::PlacedShape() {
    const Vec3 scale = glm::abs(GetNode()->WorldScale());
    // A node flattened on some axis has no shape, so nothing hits or touches it.
    if (scale.x * scale.y * scale.z == 0) return nullptr;
    if (!m_shape || scale != m_shapeScale) m_shape = MakeShape(m_shapeScale = scale);
    if (m_shape) m_shape->Place(GetNode()->Position(), GetNode()->Rotation());
    return m_shape.get();
}

void BoxCollider::Bind(Binder& binder) {
    Collider::Bind(binder);
    binder.Field("center", m_center);
    binder.Field("size", m_size);
}

std::unique_ptr<PhysicsShape> BoxCollider::MakeShape(Vec3 scale) const {
    return PhysicsShape::Box(m_center * scale, m_size * scale);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    // Cleared first, so that no mesh, or one without positions, does not keep the bounds of the
    // last.
    m_bounds = {};
    ShapeChanged();
    if (!m_mesh || m_mesh->positions.empty()) return;
    Vec3 min = m_mesh->positions.front();
    Vec3 max = min;
    for (const Vec3& position : m_mesh->positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    m_bounds = {(min + max) / 2.0f, (max - min) / 2.0f};
}

void MeshCollider::Bind(Binder& binder) {
    Collider::Bind(binder);
    binder.Field("mesh", m_mesh);
}

std::unique_ptr<PhysicsShape> MeshCollider::MakeShape(Vec3 scale) const {
    // Without triangles there is no shape, and callers of PlacedShape must expect null.
    return m_mesh && !m_mesh->indices.empty() ? PhysicsShape::Surface(m_mesh, scale) : nullptr;
}

}  // namespace Tarvok

#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Tarvok {

class Collider;
struct Mesh;
class PhysicsShape;

// For a component on a collider's node, or on the node of the body that carries the collider.
class ContactListener {
public:
    // Once for each pair, and again when either collider is switched off and on while they touch.
    virtual void OnContactBegin(Collider& other) = 0;

protected:
    ~ContactListener() = default;
};

// A shape that casts can hit and that probes can touch. Only pairs with a probe are tested, so the many colliders
// that never need to meet one another cost next to nothing.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Bind(Binder& binder) override;

protected:
    // The shape at that world scale; null when there is none.
    virtual std::unique_ptr<PhysicsShape> MakeShape(Vec3 scale) const = 0;
    // A box in the node's own space that holds the shape, as its centre and half its size.
    virtual std::pair<Vec3, Vec3> LocalBounds() const = 0;
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    bool MayTouch(Vec3 centre, Vec3 reach) const;
    std::pair<Vec3, Vec3> WorldBounds() const;
    PhysicsShape* PlacedShape();

    bool m_probe = false;
    std::unique_ptr<PhysicsShape> m_shape;
    Vec3 m_shapeScale{0};
};

class BoxCollider : public Collider {
public:
    void Bind(Binder& binder) override;

private:
    std::unique_ptr<PhysicsShape> MakeShape(Vec3 scale) const override;
    std::pair<Vec3, Vec3> LocalBounds() const override { return {m_center, m_size / 2.0f}; }

    Vec3 m_center{0};
    Vec3 m_size{1};
};

// The surface of a mesh, which may be concave. It is hollow, and cannot be a probe.
class MeshCollider : public Collider {
public:
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void Bind(Binder& binder) override;

private:
    std::unique_ptr<PhysicsShape> MakeShape(Vec3 scale) const override;
    std::pair<Vec3, Vec3> LocalBounds() const override { return m_bounds; }
    void Awake() override { SetMesh(m_mesh); }

    std::shared_ptr<Mesh> m_mesh;
    std::pair<Vec3, Vec3> m_bounds{};
};

}  // namespace Tarvok

#pragma once

#include <memory>

#include "engine/physics/Physics.h"

namespace Tarvok {

struct Mesh;

// A shape placed in the world, as the collision library sees it.
class PhysicsShape {
public:
    static std::unique_ptr<PhysicsShape> Box(Vec3 centre, Vec3 size);
    static std::unique_ptr<PhysicsShape> Surface(const std::shared_ptr<Mesh>& mesh, Vec3 scale);
    virtual ~PhysicsShape() = default;

    virtual void Place(Vec3 position, const Quat& rotation) = 0;
    virtual bool Touches(PhysicsShape& other) = 0;
    // A radius of 0 makes it a ray. The hit names no collider.
    virtual std::optional<CastHit> Cast(Vec3 from, Vec3 to, float radius) const = 0;
};

}  // namespace Tarvok

#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace Tarvok {

class Rigidbody;

// The run's enabled bodies and colliders. Each step moves the bodies and then reports the contacts that began.
class PhysicsWorld : public Object {
public:
    static PhysicsWorld& Current();
    PhysicsWorld();

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;

    // Drops a collider and its contacts.
    void Forget(const Collider& collider);
    // A radius of 0 makes it a ray.
    std::optional<CastHit> Cast(Vec3 from, Vec3 to, float radius, LayerMask layers) const;

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    void Step();
    std::vector<Pair> FindContacts() const;

    std::vector<Pair> m_contacts;
};

}  // namespace Tarvok

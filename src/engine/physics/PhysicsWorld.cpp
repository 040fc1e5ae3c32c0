/*
 * Answers casts against the enabled colliders and reports new contacts between them. Colliders
 * enter and leave the list as they are switched on and off, and casts read it directly. In the
 * Physics phase Step first moves on the bodies, then looks for touching pairs and tells listeners
 * on both sides about pairs that did not touch in the step before. The end of a contact is not
 * reported.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvok {
namespace {

void TellListeners(const Node& node, Collider& other) {
    // Indexed, with the size read each time, because a listener may add or remove components of
    // this node.
    for (size_t index = 0; index < node.Components().size(); ++index)
        if (auto* listener = dynamic_cast<ContactListener*>(node.Components()[index].get()))
            Guarded([&] { listener->OnContactBegin(other); });
}

void Report(const Collider& collider, Collider& other) {
    const Node& node = *collider.GetNode();
    const auto* body = node.GetComponentInParent<Rigidbody>();
    TellListeners(node, other);
    // A body on the collider's own node is left out, or its listeners would hear of the contact
    // twice.
    if (body && body->GetNode() != &node) TellListeners(*body->GetNode(), other);
}

}  // namespace

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return SphereCast(origin, 0, direction, distance, layers);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                           LayerMask layers) {
    // The direction may have any length but zero, which cannot be normalized.
    return PhysicsWorld::Current().Cast(origin, origin + glm::normalize(direction) * distance, radius, layers);
}

PhysicsWorld& PhysicsWorld::Current() {
    return Run::Get<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() {
    Frame::On(Phase::Physics, this, [this] { Step(); });
}

void PhysicsWorld::Forget(const Collider& collider) {
    std::erase(colliders, &collider);
    // With its pairs forgotten, no pointer to the collider stays behind, and a contact counts as
    // new once it is enabled again.
    std::erase_if(m_contacts, [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}

std::optional<CastHit> PhysicsWorld::Cast(Vec3 from, Vec3 to, float radius, LayerMask layers) const {
    std::optional<CastHit> nearest;
    for (Collider* collider : colliders) {
        if (!layers.Contains(collider->GetNode()->GetLayer())) continue;
        // Tests the box around the whole path: from (0, 0, 0) to (10, 0, 0) with radius 1, its
        // centre is (5, 0, 0) and its reach (6, 1, 1).
        if (!collider->MayTouch((from + to) / 2.0f, glm::abs(to - from) / 2.0f + radius)) continue;
        const PhysicsShape* shape = collider->PlacedShape();
        const std::optional<CastHit> hit = shape ? shape->Cast(from, to, radius) : std::nullopt;
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        nearest = hit;
        nearest->collider = collider;
    }
    return nearest;
}

void PhysicsWorld::Step() {
    for (Rigidbody* body : bodies) body->Step();

    // The new contacts are in place before any report, so that Forget can strike pairs from them
    // while listeners run.
    const std::vector<Pair> before = std::exchange(m_contacts, FindContacts());
    // A copy, because a listener that switches a collider off shortens m_contacts during the walk.
    for (const Pair& pair : std::vector(m_contacts)) {
        // An earlier report may have switched one of the two off.
        const bool stands = std::ranges::find(m_contacts, pair) != m_contacts.end();
        if (!stands || std::ranges::find(before, pair) != before.end()) continue;
        Report(*pair.second, *pair.first);
        Report(*pair.first, *pair.second);
    }
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindContacts() const {
    std::vector<Pair> contacts;
    for (size_t first = 0; first < colliders.size(); ++first) {
        Collider* probe = colliders[first];
        if (!probe->m_probe) continue;
        const auto [centre, reach] = probe->WorldBounds();
        for (size_t second = 0; second < colliders.size(); ++second) {
            Collider* other = colliders[second];
            // Skips the probe itself and pairs of probes met before: probes at 2 and 5 are tested
            // only when first is 2. So a pair comes up once and in the same order in each step,
            // which the comparison in Step relies on.
            if ((other->m_probe && second <= first) || !other->MayTouch(centre, reach)) continue;
            PhysicsShape* probeShape = probe->PlacedShape();
            PhysicsShape* otherShape = other->PlacedShape();
            if (probeShape && otherShape && probeShape->Touches(*otherShape)) contacts.emplace_back(probe, other);
        }
    }
    return contacts;
}

}  // namespace Tarvok

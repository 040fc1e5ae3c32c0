/*
 * Integrates free flight for the bodies that the world lists while they are enabled. Gravity
 * changes the velocity first, and the node then moves by the new velocity.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFastestSpin = 7;  // any faster and debris only flickers

}  // namespace

TARVOK_COMPONENT(Rigidbody)

void Rigidbody::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, useGravity);
    binder.Field("frozen", m_frozen);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().bodies.push_back(this);
}

void Rigidbody::OnDisable() {
    std::erase(PhysicsWorld::Current().bodies, this);
}

void Rigidbody::Step() {
    if (m_frozen) return;
    Node& node = *GetNode();
    if (useGravity) velocity.y -= kGravity * Clock::kFixedStep;
    if (velocity != Vec3(0)) node.SetPosition(node.Position() + velocity * Clock::kFixedStep);
    // Dividing by the length gives the unit axis that angleAxis needs, so a spin of 0 has to be
    // skipped. A body spinning at 10 turns at 7, but its angularVelocity stays 10.
    if (const float spin = glm::length(angularVelocity); spin > 0) {
        const Quat turn = glm::angleAxis(std::min(spin, kFastestSpin) * Clock::kFixedStep, angularVelocity / spin);
        node.SetRotation(glm::normalize(turn * node.Rotation()));
    }
}

}  // namespace Tarvok

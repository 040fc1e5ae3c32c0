#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

// Moves its node in every physics step. Bodies fly freely: a contact is reported, and pushes nothing.
class Rigidbody : public Component {
public:
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // radians a second, about the world's axes
    bool useGravity = false;

    // A frozen body keeps its place against its parent, whatever its velocity.
    void SetFrozen(bool frozen) { m_frozen = frozen; }

    void Bind(Binder& binder) override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Step();

    bool m_frozen = false;
};

}  // namespace Tarvok

/*
 * Caches the animator once, then applies the data of each show to the node.
 */
#include "game/framework_layer/Entity.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace Tarvok {

void Entity::OnInit(const UserData& /*userData*/) {
    CachedAnimation = GetComponent<Animator>();
}

void Entity::OnShow(const UserData& userData) {
    const auto* data = UserDataAs<std::shared_ptr<EntityData>>(userData);
    // Overwritten even with null, so DataAs cannot return the record of an earlier show.
    m_EntityData = data ? *data : nullptr;
    // The node keeps its old name and place.
    if (!m_EntityData) return Log::Error("Entity data is invalid.");
    GetNode()->SetName(fmt::format("[Entity {}]", Id()));
    GetNode()->SetLocalPosition(m_EntityData->Position);
    GetNode()->SetLocalRotation(m_EntityData->Rotation);
}

}  // namespace Tarvok

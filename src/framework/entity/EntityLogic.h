#pragma once

#include <vector>

#include "framework/InstancePool.h"
#include "framework/UserData.h"

namespace Tarvok {

class EntityGroup;

// The behaviour of an entity, on its root node. The show adds it, unless the template has it to fill its fields.
// A hidden entity waits in a pool, so a Ref to it stays set and it may come back under another id.
class EntityLogic : public PooledLogic {
public:
    int Id() const { return m_id; }
    // From just before OnShow until just before OnHide.
    bool IsShown() const { return m_shown; }

protected:
    // Once, on a new instance. The node is switched on before OnInit and OnShow, and off after OnHide.
    virtual void OnInit(const UserData& /*userData*/) {}
    virtual void OnShow(const UserData& /*userData*/) {}
    virtual void OnHide(const UserData& /*userData*/) {}
    virtual void OnAttached(EntityLogic& /*childEntity*/, Node* /*parentTransform*/, const UserData& /*userData*/) {}
    virtual void OnDetached(EntityLogic& /*childEntity*/, const UserData& /*userData*/) {}
    virtual void OnAttachTo(EntityLogic& /*parentEntity*/, Node* /*parentTransform*/, const UserData& /*userData*/) {}
    virtual void OnDetachFrom(EntityLogic& /*parentEntity*/, const UserData& /*userData*/) {}
    // Every frame while shown, even with the node switched off.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

private:
    friend class EntityComponent;

    int m_id = 0;
    bool m_shown = false;
    Vec3 m_templateScale{1};
    Ref<EntityGroup> m_group;
    Ref<EntityLogic> m_parentEntity;
    std::vector<Ref<EntityLogic>> m_childEntities;
};

}  // namespace Tarvok

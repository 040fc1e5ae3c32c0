#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/entity/EntityLogic.h"

namespace Tarvok {

class Template;

struct ShowEntitySuccessEventArgs {
    int EntityId = 0;
    std::type_index EntityLogicType = typeid(void);
    Ref<EntityLogic> Entity;  // it may have been hidden since
    std::any UserData;

    // Null when the logic is of another class.
    template <class Logic>
    Logic* As() const {
        return dynamic_cast<Logic*>(Entity.Get());
    }
};

struct ShowEntityFailureEventArgs {
    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

// Makes its node an entity group of the node's name: the parent of the group's entities, and their pool.
class EntityGroup : public Component {
protected:
    void Awake() override;

private:
    friend class EntityComponent;
    InstancePool m_pool;
};

// A class of entity logic, and how to give it to a node.
struct EntityLogicType {
    std::type_index type;
    EntityLogic* (*addTo)(Node& node);

    template <class Logic>
    static EntityLogicType Of() {
        return {typeid(Logic), [](Node& node) -> EntityLogic* { return node.GetOrAddComponent<Logic>(); }};
    }
};

// Shows and hides entities by id. Any of their callbacks may show, hide, attach and detach.
class EntityComponent : public Object {
public:
    EntityComponent();

    // Completes in a later frame, from the pool too, and then fires one of the two events above. It fails when the
    // id is in use, or the group or the template does not exist.
    void ShowEntity(int entityId, EntityLogicType logicType, const std::string& assetName, std::string_view groupName,
                    int priority = 0, UserData userData = {});
    // At once, with the entities attached to it; it ends their tweens, timers and routines. One that is still loading
    // never shows, and one that is not there is ignored.
    void HideEntity(int entityId, const UserData& userData = {});
    void HideAllLoadedEntities();

    // These know only shown entities.
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    EntityLogic* GetEntity(int entityId) const;
    template <class Logic>
    Logic* GetEntity(int entityId) const {
        return dynamic_cast<Logic*>(GetEntity(entityId));
    }
    // In the order of their shows; of one group when it is named.
    std::vector<EntityLogic*> GetAllLoadedEntities(std::string_view groupName = {}) const;
    bool IsLoadingEntity(int entityId) const { return m_loading.contains(entityId); }

    // Puts the child under that node, or else under the parent's root, keeping its place in the world.
    void AttachEntity(int childId, int parentId, Node* parentTransform = nullptr, const UserData& userData = {});
    void DetachEntity(int childId, const UserData& userData = {});

private:
    friend class EntityGroup;
    struct Show;

    void FinishShow(const Show& show, const Template& source);
    EntityLogic& Instantiate(const Show& show, const Template& source);
    bool StopLoading(const Show& show);
    void Fail(const Show& show, std::string errorMessage);
    void Detach(EntityLogic& child, const UserData& userData);
    void Update();

    std::map<std::string, Ref<EntityGroup>, std::less<>> m_groups;
    std::unordered_map<int, Ref<EntityLogic>> m_byId;
    std::vector<Ref<EntityLogic>> m_shown;
    std::unordered_map<int, int64_t> m_loading;  // by id, the one show that may still complete
    int64_t m_showCount = 0;
};

}  // namespace Tarvok

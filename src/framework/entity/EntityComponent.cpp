/*
 * Runs entities from request to reuse. ShowEntity records a pending load; when the template
 * arrives, FinishShow takes a matching parked entity from the group's pool or instantiates one,
 * registers it, runs its callbacks and fires the success event. HideEntity undoes this and parks
 * the entity in its group again. Callbacks can re-enter these methods, so state is updated before
 * they run, and loops work on copies and recheck each entity.
 */
#include "framework/entity/EntityComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "framework/EventComponent.h"
#include "framework/Framework.h"
#include "framework/ResourceComponent.h"

namespace Tarvok {
namespace {

void EndTasksOf(const Object* owner) {
    Tween::KillAll(owner);
    Timer::CancelAll(owner);
    Routine::StopAll(owner);
}

// Another entity that was put under this one keeps its own.
void EndTasksUnder(const Node& node) {
    // Tasks may be owned by the node or by one of its components, so both are cleared. The entity
    // test applies to children only, which lets the walk start at an entity's own root.
    EndTasksOf(&node);
    for (const auto& component : node.Components()) EndTasksOf(component.get());
    for (const Node* child : node.Children())
        if (!child->GetComponent<EntityLogic>()) EndTasksUnder(*child);
}

}  // namespace

TARVOK_COMPONENT(EntityGroup)

void EntityGroup::Awake() {
    // Groups are found by the name their node has at this moment, and a later group of the same
    // name takes the entry over. Shows requested before this fail.
    Framework::Entity().m_groups[GetNode()->Name()] = this;
}

struct EntityComponent::Show {
    // Tells apart successive shows of one id. If show 1 of id 5 is hidden and show 2 of id 5
    // starts, the load of show 1 finds number 2 pending and is dropped.
    int64_t number;
    int entityId;
    EntityLogicType logicType;
    std::string assetName;
    std::string groupName;
    UserData userData;
    Ref<EntityGroup> group;
};

EntityComponent::EntityComponent() {
    Frame::On(Phase::Entities, this, [this] { Update(); });
}

void EntityComponent::ShowEntity(int entityId, EntityLogicType logicType, const std::string& assetName,
                                 std::string_view groupName, int priority, UserData userData) {
    // Shared, because the success and failure callbacks both need the request after this call has
    // returned.
    const auto show = std::make_shared<Show>(
        Show{++m_showCount, entityId, logicType, assetName, std::string(groupName), std::move(userData)});
    if (const auto group = m_groups.find(groupName); group != m_groups.end()) show->group = group->second;
    if (!show->group) return Fail(*show, fmt::format("Entity group '{}' does not exist.", groupName));
    if (HasEntity(entityId) || IsLoadingEntity(entityId))
        return Fail(*show, fmt::format("Entity id '{}' is already in use.", entityId));

    // From here the id counts as in use, so a second show of it fails until this one completes or
    // is hidden.
    m_loading[entityId] = show->number;
    Framework::Resource().LoadAsset<Template>(
        this, assetName,
        [this, show](const std::shared_ptr<Template>& source) {
            if (StopLoading(*show)) FinishShow(*show, *source);
        },
        [this, show](const std::string& errorMessage) {
            if (StopLoading(*show)) Fail(*show, errorMessage);
        },
        priority);
}

// False when the entity was hidden while it loaded.
bool EntityComponent::StopLoading(const Show& show) {
    const auto loading = m_loading.find(show.entityId);
    // Both load callbacks pass through here, so a show that was hidden while loading fires neither
    // event.
    if (loading == m_loading.end() || loading->second != show.number) return false;
    m_loading.erase(loading);
    return true;
}

void EntityComponent::Fail(const Show& show, std::string errorMessage) {
    Framework::Event().Fire(this, ShowEntityFailureEventArgs{show.entityId, show.assetName, show.groupName,
                                                             std::move(errorMessage), show.userData});
}

void EntityComponent::FinishShow(const Show& show, const Template& source) {
    // A parked entity fits only if its exact logic class and its asset name both match; a derived
    // class does not count.
    auto* entity = static_cast<EntityLogic*>(show.group->m_pool.Take([&](const PooledLogic& parked) {
        return show.logicType.type == typeid(parked) && parked.AssetName() == show.assetName;
    }));
    const bool isNew = !entity;
    try {
        if (isNew) entity = &Instantiate(show, source);
    } catch (const std::exception& error) {
        return Fail(show, error.what());
    }
    // The entity is registered before its callbacks, so that they can find it by id or hide it.
    entity->m_id = show.entityId;
    entity->m_shown = true;
    m_byId[show.entityId] = entity;
    m_shown.emplace_back(entity);
    // A reused entity may have been rescaled in its earlier life, so it starts again from the
    // template's scale.
    entity->GetNode()->SetLocalScale(entity->m_templateScale);
    entity->SetActive(true);
    if (isNew) Guarded([&] { entity->OnInit(show.userData); });
    // OnInit may have hidden the entity, in which case OnShow is skipped. The success event still
    // follows.
    if (entity->m_shown) Guarded([&] { entity->OnShow(show.userData); });
    Framework::Event().Fire(this,
                            ShowEntitySuccessEventArgs{show.entityId, show.logicType.type, entity, show.userData});
}

EntityLogic& EntityComponent::Instantiate(const Show& show, const Template& source) {
    Node* node = source.InstantiateInactive(show.group->GetNode());
    // The node is still inactive here, so the logic gets its group and asset name before
    // FinishShow activates it.
    EntityLogic& entity = *show.logicType.addTo(*node);
    entity.m_assetName = show.assetName;
    entity.m_group = show.group;
    entity.m_templateScale = node->LocalScale();
    return entity;
}

void EntityComponent::HideEntity(int entityId, const UserData& userData) {
    // Removing the pending entry is enough to cancel a load: StopLoading will no longer find its
    // number.
    if (m_loading.erase(entityId) > 0) return;
    EntityLogic* entity = GetEntity(entityId);
    if (!entity) return;
    // Unregistered before any callback runs, so a nested hide of the same id finds nothing and
    // returns.
    entity->m_shown = false;
    m_byId.erase(entityId);
    std::erase(m_shown, entity);
    // Hiding a child removes it from the parent's list, hence the copy. Each child is tested again
    // because a callback of an earlier one may have detached or hidden it.
    for (const EntityLogic* child : std::vector(entity->m_childEntities))
        if (child && child->m_parentEntity == entity) HideEntity(child->m_id, userData);
    Detach(*entity, userData);
    Guarded([&] { entity->OnHide(userData); });

    Node& node = *entity->GetNode();
    node.SetActive(false);
    // Comes after OnHide, so tasks that the callback starts are ended as well.
    EndTasksUnder(node);
    node.SetParent(entity->m_group->GetNode());
    // Parking is last, since a parked entity can be taken for another show and must by then be
    // detached, inactive and without tasks.
    entity->m_group->m_pool.Park(*entity);
}

void EntityComponent::HideAllLoadedEntities() {
    // Hiding a parent also hides its attached entities, which may come later in this list. Shows
    // that are still loading are not affected.
    for (const EntityLogic* entity : GetAllLoadedEntities())
        if (entity->m_shown) HideEntity(entity->m_id);
}

EntityLogic* EntityComponent::GetEntity(int entityId) const {
    const auto found = m_byId.find(entityId);
    return found == m_byId.end() ? nullptr : found->second.Get();
}

std::vector<EntityLogic*> EntityComponent::GetAllLoadedEntities(std::string_view groupName) const {
    std::vector<EntityLogic*> entities;
    entities.reserve(m_shown.size());
    // References can become empty while they are still listed; these are passed over here and
    // erased in Update.
    for (EntityLogic* entity : m_shown)
        if (entity && (groupName.empty() || entity->m_group->GetNode()->Name() == groupName))
            entities.push_back(entity);
    return entities;
}

void EntityComponent::AttachEntity(int childId, int parentId, Node* parentTransform, const UserData& userData) {
    // A child has one parent at a time. The old link is cut even if the new parent turns out to be
    // absent, and the lookups follow it because the detach callbacks may hide either entity.
    DetachEntity(childId, userData);
    EntityLogic* child = GetEntity(childId);
    EntityLogic* parent = GetEntity(parentId);
    if (!child || !parent) return Log::Warning("Can not attach entity '{}' to entity '{}'.", childId, parentId);
    if (!parentTransform) parentTransform = parent->GetNode();
    child->GetNode()->SetParent(parentTransform, Keep::World);
    child->m_parentEntity = parent;
    parent->m_childEntities.emplace_back(child);
    Guarded([&] { parent->OnAttached(*child, parentTransform, userData); });
    Guarded([&] { child->OnAttachTo(*parent, parentTransform, userData); });
}

void EntityComponent::DetachEntity(int childId, const UserData& userData) {
    if (EntityLogic* child = GetEntity(childId)) Detach(*child, userData);
}

void EntityComponent::Detach(EntityLogic& child, const UserData& userData) {
    // Clearing the link first makes a nested detach from a callback return at once.
    EntityLogic* parent = std::exchange(child.m_parentEntity, nullptr);
    if (!parent) return;
    std::erase(parent->m_childEntities, &child);
    // Back under its group, so the child no longer moves with its former parent; its place in the
    // world is kept.
    child.GetNode()->SetParent(child.m_group->GetNode(), Keep::World);
    Guarded([&] { parent->OnDetached(child, userData); });
    Guarded([&] { child.OnDetachFrom(*parent, userData); });
}

void EntityComponent::Update() {
    const float elapsed = Clock::DeltaTime();
    const float realElapsed = Clock::RealDeltaTime();
    std::erase(m_shown, nullptr);
    // Walks a copy, since OnUpdate may show or hide entities. One hidden earlier in the same pass
    // is skipped.
    for (EntityLogic* entity : GetAllLoadedEntities())
        if (entity->m_shown) Guarded([&] { entity->OnUpdate(elapsed, realElapsed); });
    for (const auto& [name, group] : m_groups)
        if (group) group->m_pool.ReleaseExpired();
}

}  // namespace Tarvok

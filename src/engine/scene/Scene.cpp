/*
 * Runs component callbacks in the frame's phases and carries out destruction in a phase of its
 * own. Components enter m_scheduled through Schedule; Update starts them, updates them and drops
 * those that are not live or want no updates, while FixedUpdate serves only those already started.
 * Doomed nodes and components wait in their lists for DestroyDoomed, which Clear also calls at the
 * end of the run.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Component.h"

namespace Tarvok {

Scene& Scene::Current() {
    return Run::Get<Scene>();
}

Scene::Scene() {
    Frame::On(Phase::FixedUpdate, this, [this] { FixedUpdate(); });
    Frame::On(Phase::Update, this, [this] { Update(); });
    Frame::On(Phase::Destruction, this, [this] { DestroyDoomed(); });
    Run::AtEnd([this] { Clear(); });
}

Node* Scene::Find(std::string_view path) const {
    return FindAmong(m_roots, path);
}

void Scene::SetPaused(bool paused) {
    // Works on a copy of the roots, since a callback may add or remove some. IsActive is asked
    // again because an earlier callback may have switched the node off.
    for (const Node* root : std::vector(m_roots))
        for (Component* component : root->GetComponentsInChildren<Component>(Search::ActiveOnly))
            if (component->m_node->IsActive()) Guarded([&] { component->OnApplicationPause(paused); });
}

void Scene::Schedule(Component& component) {
    // The flag keeps a component from being listed, and so updated, twice.
    if (!std::exchange(component.m_scheduled, true)) m_scheduled.emplace_back(&component);
}

void Scene::Update() {
    // The list grows as callbacks switch nodes on; those start in this frame too.
    for (size_t index = 0; index < m_scheduled.size(); ++index) {
        Component* component = m_scheduled[index];
        // m_started is set before the call, so a Start that fails is not tried again.
        if (component && component->m_live && !std::exchange(component->m_started, true))
            Guarded([&] { component->Start(); });
    }
    // The count is fixed first, so a component scheduled by one of these updates is not updated
    // until a later frame.
    for (size_t index = 0, count = m_scheduled.size(); index < count; ++index) {
        Component* component = m_scheduled[index];
        if (component && component->m_live && component->m_started && component->m_updates)
            Guarded([&] { component->Update(); });
    }
    std::erase_if(m_scheduled, [](Component* component) {
        if (!component) return true;
        // The flag follows the verdict, so Schedule can add a dropped component again.
        component->m_scheduled = component->m_live && (component->m_updates || component->m_fixedUpdates);
        return !component->m_scheduled;
    });
}

void Scene::FixedUpdate() {
    for (size_t index = 0, count = m_scheduled.size(); index < count; ++index) {
        Component* component = m_scheduled[index];
        if (component && component->m_live && component->m_started && component->m_fixedUpdates)
            Guarded([&] { component->FixedUpdate(); });
    }
}

void Scene::DestroyDoomed() {
    // OnDestroy may doom more, so each pass takes the lists away whole and the loop goes on until
    // both stay empty.
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
        for (Component* component : std::exchange(m_doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->m_node->m_components, [&](const auto& held) { return held.get() == component; });
        }
        for (Node* node : std::exchange(m_doomedNodes, {})) {
            if (!node) continue;
            node->SetActive(false);
            for (Component* component : node->GetComponentsInChildren<Component>()) Retire(*component);
            delete node;
        }
    }
}

void Scene::Retire(Component& component) {
    component.SetEnabled(false);
    // A component that never woke gets no OnDestroy.
    if (component.m_awake) Guarded([&] { component.OnDestroy(); });
}

// Everything is switched off before anything is destroyed, so farewells can still reach one another.
void Scene::Clear() {
    while (!m_roots.empty()) {
        for (Node* root : std::vector(m_roots)) {
            root->SetActive(false);
            root->Destroy();
        }
        DestroyDoomed();
    }
}

}  // namespace Tarvok

#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace Tarvok {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    FollowNode();
}

void Component::Remove() {
    Scene::Current().m_doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_node->IsActive()) return {};
    m_hasRoutines = true;
    return Routine::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) Routine::StopAll(this);
}

void Component::Bind(Binder& binder) {
    binder.Field("enabled", m_enabled);
}

// Brings the callbacks in line with the switches. Any of them may flip a switch again, so each step looks afresh.
void Component::FollowNode() {
    if (!m_node->IsActive()) StopAllRoutines();
    if (m_node->IsActive() && !std::exchange(m_awake, true)) Guarded([this] { Awake(); });
    const bool live = m_enabled && m_node->IsActive();
    if (std::exchange(m_live, live) == live) return;
    if (live) Scene::Current().Schedule(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace Tarvok

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

namespace Tarvok {

class Binder;

// Behaviour on a node. It gets Awake and OnEnable when the node first becomes active, Start once before its first
// Update or FixedUpdate, and nothing while the node is inactive. Templates can name it after TARVOK_COMPONENT.
class Component : public Object {
public:
    Node* GetNode() const { return m_node; }
    template <class T>
    T* GetComponent() const {
        return m_node->GetComponent<T>();
    }
    // Switches the whole node.
    void SetActive(bool active) { m_node->SetActive(active); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node.
    bool IsLive() const { return m_live; }
    // Takes the component off its node at the end of the frame.
    void Remove();

    // The routine stops when the node is switched off, and does not start while it is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Lists the fields and handlers that templates may use; see Binder.h. Call the base class's first.
    virtual void Bind(Binder& binder);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class Scene;

    // Override these freely. They are private because reaching one tells the scene not to call again.
    virtual void Update() { m_updates = false; }
    virtual void FixedUpdate() { m_fixedUpdates = false; }

    void FollowNode();

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
    bool m_scheduled = false;
    bool m_updates = true;
    bool m_fixedUpdates = true;
    bool m_hasRoutines = false;
};

}  // namespace Tarvok

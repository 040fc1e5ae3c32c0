#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Tarvok {

class Component;
class Node;

// The run's tree of nodes. It calls their components every frame and destroys them all when the run ends.
class Scene : public Object {
public:
    static Scene& Current();
    Scene();

    const std::vector<Node*>& Roots() const { return m_roots; }
    // By a path from a root, "UI/UICamera".
    Node* Find(std::string_view path) const;
    // Tells every awake component on an active node that the application went to the background or came back.
    void SetPaused(bool paused);

private:
    friend class Component;
    friend class Node;

    void Schedule(Component& component);
    void Update();
    void FixedUpdate();
    void DestroyDoomed();
    void Clear();
    static void Retire(Component& component);

    std::vector<Node*> m_roots;
    std::vector<Ref<Component>> m_scheduled;  // those that may want Start, Update or FixedUpdate
    std::vector<Ref<Node>> m_doomedNodes;
    std::vector<Ref<Component>> m_doomedComponents;
};

}  // namespace Tarvok

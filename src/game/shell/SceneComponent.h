#pragma once

#include "engine/core/Run.h"
#include "engine/scene/Scene.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

// The scene's one T. One that is made for want of a scene never wakes.
template <class T>
T& GameEntry::SceneComponent() {
    Ref<T>& component = Run::Get<Ref<T>>();
    for (const Node* root : Scene::Current().Roots())
        if (!component) component = root->GetComponentInChildren<T>();
    if (!component) component = Node::Create("Defaults", nullptr, false)->AddComponent<T>();
    return *component;
}

}  // namespace Tarvok

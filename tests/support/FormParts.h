#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Tarvok {

// A part of a form by its name or path, at any depth under it. The game reaches its parts through bound fields; a test
// may look one up. Throws when it is missing.
inline Node* PartOf(const Component& form, std::string_view name) {
    if (Node* node = form.GetNode()->FindDeep(name)) return node;
    throw std::runtime_error(fmt::format("The form '{}' has no part '{}'.", form.GetNode()->Name(), name));
}

// That part's component. Throws when it has none.
template <class T>
T* PartOf(const Component& form, std::string_view name) {
    Node* node = PartOf(form, name);
    T* component = node->GetComponent<T>();
    if (!component) ThrowMissingComponent(*node, typeid(T));
    return component;
}

}  // namespace Tarvok

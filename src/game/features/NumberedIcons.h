#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Tarvok {

// The children of `iconRoot` are the icons of the types of a task or a prize, each named with its number.
inline void ShowNumberedIcon(const Node& iconRoot, int type) {
    const std::string name = std::to_string(type);
    for (Node* icon : iconRoot.Children()) icon->SetActive(icon->Name() == name);
}

}  // namespace Tarvok

#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Tarvok {

// The children of `iconRoot` are the icons of the task types, each named with its number.
inline void ShowTaskIcon(const Node& iconRoot, int taskType) {
    const std::string name = std::to_string(taskType);
    for (Node* icon : iconRoot.Children()) icon->SetActive(icon->Name() == name);
}

}  // namespace Tarvok

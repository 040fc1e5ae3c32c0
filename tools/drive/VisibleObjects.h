#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

class Node;
class UIFormLogic;

// A node of the interface as the player sees it.
struct VisibleObject {
    Ref<Node> node;
    int form = 0;  // the id of the form that it is part of
    std::string path;
    Rect rect;   // in canvas units
    Rect shown;  // what the screen's edges and masks leave of it
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    std::optional<std::string> handler;
    std::optional<bool> enabled;  // of a control

    // By its name, the end of its path, its handler or its text.
    bool IsCalled(std::string_view target) const;
};

// Every node with a rectangle that is switched on, not faded out, and neither off the screen nor masked away.
// Parents come before their children.
std::vector<VisibleObject> ListVisibleObjects();

// Where a finger would press the topmost object called `target`. Throws when there is none, or something else would
// take the press.
Vec2 FindPressPoint(std::string_view target);
// Whether FindPressPoint would find a point now.
bool CanPress(std::string_view target);

// Its row in the form table; 0 when it has none.
int FormIdOf(const UIFormLogic& form);

}  // namespace Tarvok

#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Tarvok {

class Node;

// A window over the game with the frame time and the latest log lines.
class DebuggerComponent : public Object {
public:
    DebuggerComponent();

    bool ActiveWindow() const { return m_window != nullptr; }
    void SetActiveWindow(bool active);

private:
    void Refresh(double frameSeconds) const;

    Ref<Node> m_window;
    std::vector<std::string> m_lines;
};

}  // namespace Tarvok

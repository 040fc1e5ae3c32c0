#pragma once

#include <deque>
#include <string>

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
    void Refresh();

    Ref<Node> m_window;
    std::deque<std::string> m_lines;
};

}  // namespace Tarvok

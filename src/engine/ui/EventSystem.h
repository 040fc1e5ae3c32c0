#pragma once

#include <vector>

#include "engine/ui/PointerHandler.h"

namespace Tarvok {

class Graphic;

// Turns the pointer into events on the interface. It starts with the first canvas.
class EventSystem : public Object {
public:
    static EventSystem& Current();
    EventSystem();

    // The graphic that a press at this canvas point would land on, if any.
    static Graphic* HitTest(Vec2 point);
    // The event being sent, or the last one. This is how a handler named in a template reads it.
    const PointerEvent& Event() const { return m_event; }
    // Whose graphic the pointer went down on, until it is released.
    Node* PressedNode() const { return m_pressed; }

private:
    void Process();
    void Hover(Node* hit);
    void Press(Node* hit);
    void Drag();
    void BeginDrag();
    void EndPress();
    void Click(Node* hit);
    void Release(Node* hit);
    bool Send(Node* node, PointerEventType type);
    Node* Bubble(Node* from, PointerEventType type);

    PointerEvent m_event;
    std::vector<Ref<Node>> m_hovered;
    Ref<Node> m_pressed;
    Ref<Node> m_pressTaker;
    Ref<Node> m_dragTaker;
    bool m_held = false;
    bool m_pressEnded = false;
    bool m_dragging = false;
};

}  // namespace Tarvok

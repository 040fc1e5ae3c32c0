#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

class Node;

TARVOK_ENUM(PointerEventType, Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll)

// Points are in canvas units, which are also the world's x and y.
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
    Vec2 pressPosition{0};
    float scroll = 0;  // notches of the wheel, positive away from the player
    Ref<Node> target;  // whose graphic is under the pointer, or was when it was pressed
};

// For a component that hears the pointer: derive from this as well, and override what is wanted.
//
// An event rises from the topmost graphic to the first node with a live handler that overrides it, and all the handlers
// of that node get it. Enter and Exit reach every node on the way. A drag taken by a node other than the pressed one
// ends the press: that gets its Up at once, and no Click. On release the order is Up, Click, EndDrag.
class PointerHandler {
public:
    // False when the event should rise further.
    bool Receive(const PointerEvent& event);

protected:
    ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnPointerUp(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnPointerClick(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnPointerEnter(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnPointerExit(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnBeginDrag(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnDrag(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnEndDrag(const PointerEvent& event) { OnPointerEvent(event); }
    virtual void OnScroll(const PointerEvent& event) { OnPointerEvent(event); }
    // Gets the events that have no override of their own.
    virtual void OnPointerEvent(const PointerEvent&) { PassOn(); }
    // Declines the event being received.
    void PassOn() { m_passed = true; }

private:
    bool m_passed = false;
};

}  // namespace Tarvok

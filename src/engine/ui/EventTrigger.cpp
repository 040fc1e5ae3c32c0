/*
 * Runs the handler bound for an event's type and then the listeners added in code, or passes the
 * event on if the type has neither.
 */
#include "engine/ui/EventTrigger.h"

namespace Tarvok {

TARVOK_COMPONENT(EventTrigger)

void EventTrigger::AddListener(PointerEventType type, Owner owner, std::function<void(const PointerEvent&)> listener) {
    m_listeners[type].Connect(owner, std::move(listener));
}

void EventTrigger::Bind(Binder& binder) {
    using enum PointerEventType;
    Component::Bind(binder);
    // Names and handlers are matched by position, so both lists must keep the same order.
    VisitNamed("onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onScroll", binder,
               m_handlers[Down], m_handlers[Up], m_handlers[Click], m_handlers[Enter], m_handlers[Exit],
               m_handlers[BeginDrag], m_handlers[Drag], m_handlers[EndDrag], m_handlers[Scroll]);
}

void EventTrigger::OnPointerEvent(const PointerEvent& event) {
    const Handler& handler = m_handlers[event.type];
    if (!handler && !m_listeners.contains(event.type)) return PassOn();
    handler();
    // Looking the type up with find adds no entry. An empty signal made by indexing would count as
    // a listener in the check above and stop the event from rising.
    if (const auto listeners = m_listeners.find(event.type); listeners != m_listeners.end())
        listeners->second.Emit(event);
}

}  // namespace Tarvok

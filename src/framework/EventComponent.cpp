/*
 * Queues events and hands them to the handlers subscribed to their id. Fire stamps an event with
 * the current frame number, and Update delivers those stamped in earlier frames. Unsubscribing
 * clears the owner of a handler; the entry itself stays until a later Subscribe to the same id
 * sweeps it out.
 */
#include "framework/EventComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"

namespace Tarvok {

// Gives 100000, then 200000 and so on, in the order in which event types are first used, so an id
// may differ from run to run.
int NewEventId() {
    constexpr int kIdsPerClass = 100'000;
    static int classes = 0;
    return ++classes * kIdsPerClass;
}

EventComponent::EventComponent() {
    Frame::On(Phase::Events, this, [this] { Update(); });
}

void EventComponent::Subscribe(int eventId, EventHandler handler) {
    if (Check(eventId, handler)) return;
    auto& handlers = m_handlers[eventId];
    std::erase_if(handlers, [](const auto& held) { return !held->owner; });
    handlers.push_back(std::make_shared<EventHandler>(std::move(handler)));
}

void EventComponent::Unsubscribe(int eventId, const EventHandler& handler) {
    // Deliver's copy shares the handler objects with this list, so it sees the cleared owner and
    // skips the handler even in the middle of an event.
    if (EventHandler* held = Find(eventId, handler)) held->owner = nullptr;
}

void EventComponent::UnsubscribeAll(const Object* owner) {
    for (const auto& [eventId, handlers] : m_handlers)
        for (const auto& held : handlers)
            if (held->owner == owner) held->owner = nullptr;
}

bool EventComponent::Check(int eventId, const EventHandler& handler) const {
    return Find(eventId, handler) != nullptr;
}

EventHandler* EventComponent::Find(int eventId, const EventHandler& handler) const {
    const auto handlers = m_handlers.find(eventId);
    // A lambda has no method bytes and is never found, so it can be subscribed twice and is ended
    // by UnsubscribeAll or with its owner.
    if (handlers == m_handlers.end() || handler.method.empty()) return nullptr;
    for (const auto& held : handlers->second)
        if (held->owner.Get() == handler.owner.Get() && held->method == handler.method) return held.get();
    return nullptr;
}

void EventComponent::Fire(int eventId, const Object* sender, std::any args) {
    m_queue.push_back({eventId, sender, std::move(args), Clock::FrameCount()});
}

void EventComponent::Update() {
    // Events lie in firing order, so the first one of this frame ends the loop. What a handler
    // fires now waits for the next frame, and handlers that fire in answer to each other cannot
    // keep the loop going.
    while (!m_queue.empty() && m_queue.front().frame < Clock::FrameCount()) {
        // Taken out of the queue first, because handlers may add to the queue during delivery.
        const Event event = std::move(m_queue.front());
        m_queue.pop_front();
        Deliver(event);
    }
}

// Walks a copy: a handler added meanwhile first hears the next event, and one removed hears no more.
void EventComponent::Deliver(const Event& event) {
    for (const auto& handler : std::vector(m_handlers[event.id]))
        if (handler->owner) Guarded([&] { handler->call(event.sender, event.args); });
}

}  // namespace Tarvok

#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Tarvok {

// Ids of event classes lie far enough apart for a class to number events of its own from its id upwards.
int NewEventId();

// An event is any copyable record.
template <class Args>
int EventIdOf() {
    static const int id = NewEventId();
    return id;
}

// A subscriber: an owner and what to call. Two made of the same method of the same owner are equal.
struct EventHandler {
    Owner owner;
    std::string method;  // the bytes of the member pointer; empty for a lambda, which equals no other
    std::function<void(const Object* sender, const std::any& args)> call;

    // The callback is a member function of the owner or a lambda. It takes (const Args&) or
    // (const Object* sender, const Args&), and does not hear arguments of another type.
    template <class Args, class Self, class Callback>
    static EventHandler Of(Self* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            EventHandler handler = Of<Args>(owner, std::bind_front(callback, owner));
            handler.method.assign(reinterpret_cast<const char*>(&callback), sizeof callback);
            return handler;
        } else {
            return {owner, {}, [callback]([[maybe_unused]] const Object* sender, const std::any& any) {
                        const Args* args = std::any_cast<Args>(&any);
                        if (!args) return;
                        if constexpr (std::is_invocable_v<const Callback&, const Args&>)
                            callback(*args);
                        else
                            callback(sender, *args);
                    }};
        }
    }
};

// The queued event pool. An event reaches its subscribers in the frame after it was fired, in the order in which they
// subscribed. A subscription ends with its owner. Handlers may subscribe, unsubscribe and fire.
//
//     events.Subscribe<BattleEventArgs>(this, &BallEntity::BattleEvent);
//     events.Fire(this, BattleEventArgs{BattleEventType::StartStage});
class EventComponent : public Object {
public:
    EventComponent();

    // Subscribing again, or unsubscribing what is not subscribed, does nothing.
    template <class Args, class Self, class Callback>
    void Subscribe(Self* owner, Callback callback) {
        Subscribe(EventIdOf<Args>(), EventHandler::Of<Args>(owner, std::move(callback)));
    }
    template <class Args, class Self, class Method>
    void Unsubscribe(Self* owner, Method method) {
        Unsubscribe(EventIdOf<Args>(), EventHandler::Of<Args>(owner, method));
    }
    // The sender may be null, and reads as null if it is gone by the time of delivery.
    template <class Args>
    void Fire(const Object* sender, Args args) {
        Fire(EventIdOf<Args>(), sender, std::any(std::move(args)));
    }

    void Subscribe(int eventId, EventHandler handler);
    void Unsubscribe(int eventId, const EventHandler& handler);
    void UnsubscribeAll(const Object* owner);
    bool Check(int eventId, const EventHandler& handler) const;
    void Fire(int eventId, const Object* sender, std::any args);

private:
    struct Event {
        int id;
        Ref<const Object> sender;
        std::any args;
        int64_t frame;
    };

    EventHandler* Find(int eventId, const EventHandler& handler) const;
    void Deliver(const Event& event);
    void Update();

    std::unordered_map<int, std::vector<std::shared_ptr<EventHandler>>> m_handlers;
    std::deque<Event> m_queue;
};

}  // namespace Tarvok

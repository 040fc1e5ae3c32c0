#pragma once

#include <any>
#include <string>

#include "framework/EventComponent.h"
#include "game/framework_layer/Singletons.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

// A notification: an id to subscribe to, and a key that handlers compare.
struct GMEventArgs {
    int m_eventId = 0;
    std::string EventType;
    std::any UserData;

    static int EventId() { return EventIdOf<GMEventArgs>(); }
    int Id() const { return m_eventId + EventId(); }
};

// Lets services tell screens that something changed. A notification arrives in the frame after its push.
// The ids and keys are in Constant::Notification.
class GMNotification : public TKInstance<GMNotification> {
public:
    void Push(const Object* sender, int eventId, std::string key, std::any userData = {}) {
        GMEventArgs args{eventId, std::move(key), std::move(userData)};
        const int id = args.Id();
        GameEntry::Event().Fire(id, sender, std::move(args));
    }

    // The handler is a member function that takes (const GMEventArgs&). Adding it twice is adding it once.
    template <class Self, class Method>
    void AddNotification(int eventId, Self* owner, Method handler) {
        GameEntry::Event().Subscribe(eventId + GMEventArgs::EventId(), EventHandler::Of<GMEventArgs>(owner, handler));
    }
    template <class Self, class Method>
    void RmoveNotification(int eventId, Self* owner, Method handler) {
        GameEntry::Event().Unsubscribe(eventId + GMEventArgs::EventId(), EventHandler::Of<GMEventArgs>(owner, handler));
    }

    // The same for the typed events of the event pool.
    template <class Args, class Self, class Method>
    static void SubscribeNotification(Self* owner, Method handler) {
        GameEntry::Event().Subscribe<Args>(owner, handler);
    }
    template <class Args, class Self, class Method>
    static void UnsubscribeNotification(Self* owner, Method handler) {
        GameEntry::Event().Unsubscribe<Args>(owner, handler);
    }
};

}  // namespace Tarvok

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Tarvok {

// Listeners called in the order they connected. They may connect, disconnect and emit while it is emitting;
// one added then first hears the next emission.
template <class... Args>
class Signal {
public:
    void Connect(Owner owner, std::function<void(Args...)> callback) {
        auto listeners = std::make_shared<Listeners>();
        if (m_listeners)
            for (const auto& listener : *m_listeners)
                if (listener->owner) listeners->push_back(listener);
        listeners->push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
        m_listeners = std::move(listeners);
    }

    void Disconnect(const Object* owner) {
        if (!m_listeners) return;
        for (const auto& listener : *m_listeners)
            if (listener->owner == owner) listener->owner = nullptr;
    }

    void DisconnectAll() {
        if (!m_listeners) return;
        for (const auto& listener : *m_listeners) listener->owner = nullptr;
        m_listeners.reset();
    }

    void Emit(Args... args) const {
        const std::shared_ptr<const Listeners> listeners = m_listeners;
        if (!listeners) return;
        for (const auto& listener : *listeners)
            if (listener->owner) Guarded([&] { listener->callback(args...); });
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> callback;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    // Replaced, never changed, so that an emission keeps the list it began with.
    std::shared_ptr<const Listeners> m_listeners;
};

}  // namespace Tarvok

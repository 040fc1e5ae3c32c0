#pragma once

#include <map>

#include "engine/core/Signal.h"
#include "engine/scene/Binder.h"
#include "engine/ui/PointerHandler.h"

namespace Tarvok {

// Hands pointer events to listeners and to handlers named in the template, which read the event from
// EventSystem::Current().Event(). A kind of event that has neither rises further.
class EventTrigger : public Component, public PointerHandler {
public:
    void AddListener(PointerEventType type, Owner owner, std::function<void(const PointerEvent&)> listener);

    void Bind(Binder& binder) override;

protected:
    void OnPointerEvent(const PointerEvent& event) override;

private:
    std::map<PointerEventType, Handler> m_handlers;
    std::map<PointerEventType, Signal<const PointerEvent&>> m_listeners;
};

}  // namespace Tarvok

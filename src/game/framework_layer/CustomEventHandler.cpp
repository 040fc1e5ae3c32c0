/*
 * Routes a pointer event to the callback set for its type. Scrolling is passed on instead, and an
 * event without a callback ends here.
 */
#include "game/framework_layer/CustomEventHandler.h"

#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(CustomEventHandler)

void CustomEventHandler::OnPointerEvent(const PointerEvent& event) {
    if (event.type == PointerEventType::Scroll) return PassOn();
    const Action* action = ActionFor(event.type);
    // A null pointer means a type with no member here, an empty function a member nobody has set;
    // calling the latter would throw.
    if (!action || !*action) return;
    const Action running = *action;  // it may replace itself
    running(event);
}

const CustomEventHandler::Action* CustomEventHandler::ActionFor(PointerEventType type) const {
    switch (type) {
        case PointerEventType::Drag: return &ActionDrag;
        case PointerEventType::EndDrag: return &ActionEndDrag;
        case PointerEventType::Click: return &ActionPointerClick;
        case PointerEventType::Down: return &ActionPointerDown;
        case PointerEventType::Up: return &ActionPointerUp;
        case PointerEventType::Enter: return &ActionPointerEnter;
        case PointerEventType::Exit: return &ActionPointerExit;
        default: return nullptr;
    }
}

}  // namespace Tarvok

#include "engine/ui/PointerHandler.h"

namespace Tarvok {

bool PointerHandler::Receive(const PointerEvent& event) {
    m_passed = false;
    switch (event.type) {
        case PointerEventType::Down: OnPointerDown(event); break;
        case PointerEventType::Up: OnPointerUp(event); break;
        case PointerEventType::Click: OnPointerClick(event); break;
        case PointerEventType::Enter: OnPointerEnter(event); break;
        case PointerEventType::Exit: OnPointerExit(event); break;
        case PointerEventType::BeginDrag: OnBeginDrag(event); break;
        case PointerEventType::Drag: OnDrag(event); break;
        case PointerEventType::EndDrag: OnEndDrag(event); break;
        case PointerEventType::Scroll: OnScroll(event); break;
    }
    return !m_passed;
}

}  // namespace Tarvok

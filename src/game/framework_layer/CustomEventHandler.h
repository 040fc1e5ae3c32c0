#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Tarvok {

// Hands its node's pointer events to callbacks set by code. It takes these seven kinds whether they have one or not.
class CustomEventHandler final : public Component, public PointerHandler {
public:
    using Action = std::function<void(const PointerEvent&)>;

    Action ActionDrag;
    Action ActionEndDrag;
    Action ActionPointerClick;
    Action ActionPointerDown;
    Action ActionPointerUp;
    Action ActionPointerEnter;
    Action ActionPointerExit;

private:
    void OnPointerEvent(const PointerEvent& event) override;
    const Action* ActionFor(PointerEventType type) const;
};

}  // namespace Tarvok

#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/ui/PointerHandler.h"

namespace Tarvok {

// Something the player operates. While it is not interactable it still takes presses, and ignores them.
class Control : public Component, public PointerHandler {
public:
    bool Interactable = true;

    // Live, and neither it nor a canvas group above it says otherwise.
    bool IsInteractable() const;

    void Bind(Binder& binder) override;
};

// Sinks while it is pressed, and clicks when it is released with the pointer still on it.
// It needs a graphic that takes presses, on its node or under it.
class Button : public Control {
public:
    // Emitted after the template's handler has run.
    Signal<> onClick;

    // Of the handler in the template, without its argument; empty when there is none.
    const std::string& HandlerName() const { return m_handler.Name(); }
    // What a click does, if it is interactable.
    void Click();

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void SinkTo(float factor, float seconds, Ease ease);
    void SetSunk(float factor);

    Handler m_handler;
    float m_pressedScale = 0.93f;
    float m_sunk = 1;
    Vec3 m_restScale{1};
    Tween m_motion;
};

}  // namespace Tarvok

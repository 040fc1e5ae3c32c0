#pragma once

#include "engine/ui/Button.h"

namespace Tarvok {

// A value between two ends, shown from left to right by a fill and a handle, and set by dragging if interactable.
// A fill with a filled image gets the fraction as its amount; any other is stretched over that part of its parent.
class Slider : public Control {
public:
    Signal<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);
    float NormalizedValue() const;

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show() const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    Ref<Node> m_fill;
    Ref<Node> m_handle;
    Handler m_handler;
};

}  // namespace Tarvok

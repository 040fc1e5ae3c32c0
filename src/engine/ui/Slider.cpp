/*
 * Turns a press or drag along the track into a value, and the value into anchors or a fill amount.
 * Every change from the pointer goes through SetValue, which limits it, redraws and then tells the
 * listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace Tarvok {

TARVOK_COMPONENT(Slider)

void Slider::SetValue(float value) {
    // A track without width can yield NaN, which becomes the lower end.
    value = std::isnan(value) ? m_min : std::max(m_min, std::min(value, m_max));
    // An unchanged value stops here, so a listener that sets the same value again starts no loop.
    if (std::exchange(m_value, value) == value) return;
    Show();
    m_handler(ToJson(value));
    onValueChanged.Emit(value);
}

float Slider::NormalizedValue() const {
    return m_max > m_min ? Clamp01((m_value - m_min) / (m_max - m_min)) : 0;
}

void Slider::Bind(Binder& binder) {
    Control::Bind(binder);
    binder.Field("value", m_value);
    binder.Field("min", m_min);
    binder.Field("max", m_max);
    binder.Field("fill", m_fill);
    binder.Field("handle", m_handle);
    binder.Field("onValueChanged", m_handler);
}

// One that only shows progress leaves the drag to the list around it.
void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return PassOn();
    const Node& track = m_handle ? *m_handle->Parent() : *GetNode();
    const float x = track.InverseTransformPoint({event.position, 0}).x;
    // May lie beyond either end; SetValue limits it.
    SetValue(Lerp(m_min, m_max, (x - track.LocalRect().min.x) / track.LocalRect().Width()));
}

void Slider::Show() const {
    const float fraction = NormalizedValue();
    // Moves only the x anchors; the handle keeps its vertical ones.
    if (m_handle) m_handle->SetAnchors({fraction, m_handle->AnchorMin().y}, {fraction, m_handle->AnchorMax().y});
    if (!m_fill) return;
    if (auto* image = m_fill->GetComponent<Image>(); image && image->Type() == ImageType::Filled)
        image->SetFillAmount(fraction);
    else
        m_fill->SetAnchors({0, 0}, {fraction, 1});
}

}  // namespace Tarvok

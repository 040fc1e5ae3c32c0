/*
 * Plays a button's press and release as a tween of its node's scale, and passes clicks on while it
 * is interactable. Pointer events go through SinkTo, which starts the motion, and its steps land
 * in SetSunk.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace Tarvok {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.18f;

}  // namespace

TARVOK_COMPONENT(Button)

bool Control::IsInteractable() const {
    return Interactable && IsLive() && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("interactable", Interactable);
}

void Button::Click() {
    if (!IsInteractable()) return;
    m_handler();
    onClick.Emit();
}

void Button::Bind(Binder& binder) {
    Control::Bind(binder);
    binder.Field("onClick", m_handler);
    binder.Field("pressedScale", m_pressedScale);
}

void Button::OnDisable() {
    m_motion.Kill();
    SetSunk(1);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) SinkTo(m_pressedScale, kSinkSeconds, Ease::OutQuad);
}

void Button::OnPointerUp(const PointerEvent&) {
    // Does not ask IsInteractable, so a button disabled while it is held still rises.
    SinkTo(1, kRiseSeconds, Ease::OutBack);
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::SinkTo(float factor, float seconds, Ease ease) {
    // Killed before the early return, or a motion under way would carry on to its old target.
    m_motion.Kill();
    if (factor == m_sunk) return;
    const auto get = [this] { return m_sunk; };
    m_motion = Tween::To(this, get, std::bind_front(&Button::SetSunk, this), factor, seconds).SetEase(ease);
}

// A scale that something else has given the node since the last step is the new one to rest at.
void Button::SetSunk(float factor) {
    Node& node = *GetNode();
    // Resting at 2 and sunk to 0.93, it expects 1.86; if it finds 3, then 3 becomes the rest
    // scale. This has to be tested before m_sunk changes.
    if (node.LocalScale() != m_restScale * m_sunk) m_restScale = node.LocalScale();
    m_sunk = factor;
    node.SetLocalScale(m_restScale * m_sunk);
}

}  // namespace Tarvok

#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

// Fades, disables or lets presses through everything on and under its node.
class CanvasGroup final : public Component {
public:
    bool Interactable = true;
    bool BlocksRaycasts = true;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    // False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node* node);

    void Bind(Binder& binder) override;

private:
    float m_alpha = 1;
};

// Confines the drawing and the presses of everything on and under its node to the node's upright rectangle.
class Mask final : public Component {};

}  // namespace Tarvok

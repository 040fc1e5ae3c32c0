#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Tarvok {

// Moves its content inside the viewport by drag and wheel, with inertia and elastic edges.
// It needs a graphic that takes presses, and a Mask to hide what lies outside.
class ScrollView : public Component, public PointerHandler {
public:
    bool Horizontal = false;
    bool Vertical = true;
    // With the normalized position, once in every frame in which the content has moved, whoever moved it.
    Signal<Vec2> onValueChanged;

    // Unless the template names one, the node "Content" under this one; null when there is none.
    Node* Content() const;
    // The content's parent.
    Node* Viewport() const;
    // From 0 to 1: x is 0 with the content's left end in view, y is 1 with its top in view.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement();

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    // Every frame, after the content has had its chance to move.
    virtual void OnMoved() {}
    // The anchored positions that the content can rest at.
    Rect Travel() const;

private:
    void Update() override;
    void Coast(float seconds);
    void MoveTo(Vec2 position) const;

    mutable Ref<Node> m_content;
    bool m_dragging = false;
    Vec2 m_grip{0};  // the content's position less the pointer's
    Vec2 m_velocity{0};
    Vec2 m_wheelLeft{0};
    Vec2 m_lastPosition{0};
};

}  // namespace Tarvok

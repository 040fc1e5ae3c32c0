/*
 * Sets sorting orders in two ways: relative to the canvas above, a frame after each enabling, or
 * fixed, once at Start. Both go through SortCanvas, which adds a canvas where the node has none.
 */
#include "game/common/widgets/CanvasOrder.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace Tarvok {
namespace {

constexpr int kHighestOrder = 32767;

void SortCanvas(Node* node, int order) {
    Canvas* canvas = node->GetOrAddComponent<Canvas>();
    // Without the override a nested canvas sorts with its parent and the order has no effect.
    canvas->OverrideSorting = true;
    canvas->SetSortingOrder(order);
}

}  // namespace

TARVOK_COMPONENT(CanvasOrder)
TARVOK_COMPONENT(DragonBoneOrder)
TARVOK_COMPONENT(UIDepth)

void RelativeOrder::Resort() {
    // The search starts at the parent, as it could otherwise find this node's own canvas and add
    // the offset again on every call. With no canvas above, nothing changes.
    const Node* parent = GetNode()->Parent();
    const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    if (above) SortCanvas(GetNode(), std::min(above->SortingOrder() + sortingOrder, kHighestOrder));
}

void RelativeOrder::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, sortingOrder);
}

void RelativeOrder::OnEnable() {
    StartRoutine(ResortNextFrame());
}

Routine RelativeOrder::ResortNextFrame() {
    co_await NextFrame();
    Resort();
}

void UIDepth::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, order, isUI);
}

void UIDepth::Start() {
    if (isUI) return SortCanvas(GetNode(), order);
    for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>()) renderer->SetSortingOrder(order);
}

}  // namespace Tarvok

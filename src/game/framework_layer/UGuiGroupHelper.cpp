/*
 * Stretches a group's node when it wakes and turns the group's depth into a canvas sorting order.
 */
#include "game/framework_layer/UGuiGroupHelper.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace Tarvok {

TARVOK_COMPONENT(UGuiGroupHelper)

void UGuiGroupHelper::Awake() {
    UIGroup::Awake();
    GetNode()->Stretch();
}

void UGuiGroupHelper::SetDepth(int depth) {
    UIGroup::SetDepth(depth);
    Canvas* canvas = GetNode()->GetOrAddComponent<Canvas>();
    canvas->OverrideSorting = true;
    // Depth 2 gives 20000 and depth 3 gives 30000.
    canvas->SetSortingOrder(depth * DepthFactor);
}

}  // namespace Tarvok

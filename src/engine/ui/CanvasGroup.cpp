/*
 * Binds a group's fields and decides whether a node may be operated by walking up its ancestors;
 * the first enabled group that refuses ends the walk, and a disabled one counts as absent.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(CanvasGroup)
TARVOK_COMPONENT(Mask)

bool CanvasGroup::AllowsInteraction(const Node* node) {
    if (!node) return true;
    const auto* group = node->GetComponent<CanvasGroup>();
    return (!group || !group->IsEnabled() || group->Interactable) && AllowsInteraction(node->Parent());
}

void CanvasGroup::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("alpha", m_alpha);
    binder.Field("interactable", Interactable);
    binder.Field("blocksRaycasts", BlocksRaycasts);
}

}  // namespace Tarvok

/*
 * Shows one of a tab's two faces and hides the other, on nodes that Bind names to the binder.
 */
#include "game/common/widgets/TabFaces.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace Tarvok {

TARVOK_COMPONENT(TabFaces)

void TabFaces::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, chosen, unchosen, hint);
}

void TabFaces::Choose(bool isChosen) const {
    chosen->SetActive(isChosen);
    unchosen->SetActive(!isChosen);
}

}  // namespace Tarvok

/*
 * Registers the invisible, press-catching graphics as components.
 */
#include "game/common/widgets/GraphicRect.h"

#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(EmptyImage)
TARVOK_COMPONENT(GraphicRect)
TARVOK_COMPONENT(DragRect)

}  // namespace Tarvok

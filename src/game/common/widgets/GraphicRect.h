#pragma once

#include "engine/ui/Graphic.h"

namespace Tarvok {

// Draws nothing, but takes the presses inside its rectangle.
class EmptyImage : public Graphic {
protected:
    void OnPopulateMesh(UIMesh&) override {}
};

// An unseen area that blocks presses.
class GraphicRect final : public EmptyImage {};

// An unseen area to drag by.
class DragRect final : public EmptyImage {};

}  // namespace Tarvok

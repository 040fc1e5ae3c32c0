#pragma once

#include "engine/core/Fields.h"

namespace Tarvok {

TARVOK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
            OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

// Shapes progress from 0 to 1. Back overshoots.
float Eased(Ease ease, float t);

}  // namespace Tarvok

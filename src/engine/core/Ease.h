#pragma once

#include "engine/core/Fields.h"

namespace Tarvok {

TARVOK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
            OutBounce, InOutBounce)

// Shapes progress from 0 to 1. Back and Elastic overshoot.
float Eased(Ease ease, float t);

}  // namespace Tarvok

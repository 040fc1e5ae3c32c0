#pragma once

#include "engine/core/Math.h"

namespace Tarvok::PointUtils {

// Every point of the screen gives the world's origin. A camera does the true conversion.
inline Vec3 myscreenToworld(Vec3 /*targetPos*/) {
    return Vec3(0);
}

}  // namespace Tarvok::PointUtils

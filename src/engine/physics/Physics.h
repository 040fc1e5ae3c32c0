#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace Tarvok {

class Collider;

struct CastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  // how far the ray, or the sphere's centre, went
};

// Questions to the enabled colliders as they stand now. Each gives the nearest hit.
namespace Physics {

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers = {});
std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers = {});

}  // namespace Physics
}  // namespace Tarvok

/*
 * Draws a jagged line between two nodes by halving it again and again and shifting each midpoint
 * at random in x and y. Collect writes the near end of each final piece, from start to target, and
 * Update adds the far end last. At a time scale of 0 the line keeps its last shape.
 */
#include "game/common/widgets/UVChainLightning.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

// Ends the halving whatever `detail` is.
constexpr float kMostSegments = 1024;

}  // namespace

TARVOK_COMPONENT(UVChainLightning)

void UVChainLightning::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, detail, displacement, start, target, yOffset);
}

void UVChainLightning::Awake() {
    _lineRender = GetComponent<LineRenderer>();
}

void UVChainLightning::Update() {
    if (Clock::TimeScale() == 0 || !_lineRender || !start || !target) return;
    const Vec3 end = target->Position() + kUp * yOffset;
    _lineRender->positions.clear();
    Collect(start->Position() + kUp * yOffset, end, displacement, _lineRender->positions);
    _lineRender->positions.push_back(end);
}

void UVChainLightning::Collect(Vec3 from, Vec3 to, float reach, std::vector<Vec3>& points) const {
    // With a reach of 15 and a detail of 1 it halves four times, down to 0.9375, which gives 16
    // pieces.
    if (reach < detail || reach <= displacement / kMostSegments) return points.push_back(from);
    Vec3 middle = (from + to) / 2.0f;
    middle.x += (Random::Cosmetic().Value() - 0.5f) * reach;
    middle.y += (Random::Cosmetic().Value() - 0.5f) * reach;
    Collect(from, middle, reach / 2, points);
    Collect(middle, to, reach / 2, points);
}

}  // namespace Tarvok

/*
 * Pure index and speed arithmetic without any state, shared by the carousel and the pager.
 */
#include "game/merge/selection/SelectionRules.h"

#include "engine/core/Math.h"

namespace Tarvok::SelectionRules {
namespace {

constexpr float kFlingSpeed = 60;

}  // namespace

int Wrap(int index, int count) {
    // The added count lifts a negative remainder: -1 of 5 becomes 4. `count` must not be 0.
    return (index % count + count) % count;
}

int ShortestOffset(int from, int to, int count) {
    const int offset = to - from;
    if (2 * offset > count) return offset - count;
    if (2 * offset < -count) return offset + count;
    return offset;
}

int FlickOffset(float speed, float deceleration, float centreX, float pitch) {
    // Speed 1200 slowed by 2000 coasts 360 units, about 1.6 slots at a pitch of 220.
    return Saturate<int>((std::abs(speed / deceleration) * speed / 2 - centreX) / pitch);
}

int FlingOffset(const std::vector<DragStep>& steps) {
    float speed = 0;
    int age = 0;
    // Older steps weigh less: 40 after 60 gives 40 + 60 / 2 = 70, which turns a page.
    for (auto step = steps.rbegin(); step != steps.rend() && step->frame == steps.back().frame - age; ++step)
        speed += step->delta / static_cast<float>(++age);
    return speed > kFlingSpeed ? -1 : speed < -kFlingSpeed ? 1 : 0;
}

}  // namespace Tarvok::SelectionRules

#pragma once

#include <cstdint>
#include <vector>

// The arithmetic of the two ball selections, which both go round in a loop.
namespace Tarvok::SelectionRules {

// Into 0 to count - 1.
int Wrap(int index, int count);
// The slots from one index to another by the shorter way round, and by the direct one on a tie.
int ShortestOffset(int from, int to, int count);
// The slots that a flick carries the carousel on. `speed` is positive to the left.
int FlickOffset(float speed, float deceleration, float centreX, float pitch);

struct DragStep {
    int64_t frame;
    float delta;
};
// The pages that a fling turns: -1, 0 or 1. Of the steps, oldest first, only the last unbroken run counts.
int FlingOffset(const std::vector<DragStep>& steps);

}  // namespace Tarvok::SelectionRules

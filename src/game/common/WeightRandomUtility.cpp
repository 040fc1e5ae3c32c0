/*
 * Both overloads share one template, which draws a number below the sum of the weights and walks
 * the running total until it passes the draw.
 */
#include "game/common/WeightRandomUtility.h"

#include <numeric>

#include "engine/core/Random.h"

namespace Tarvok::WeightRandomUtility {
namespace {

template <class Weight>
int Choose(const std::vector<Weight>& weights) {
    const Weight draw = Random::Range(Weight{}, std::accumulate(weights.begin(), weights.end(), Weight{}));
    Weight total{};
    for (size_t index = 0; index < weights.size(); ++index) {
        total += weights[index];
        // For weights 1 and 3, a draw of 0 gives index 0, and 1 to 3 give index 1. The strict
        // comparison keeps a zero weight from being chosen.
        if (total > draw) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace

int WeightRandom(const std::vector<int>& weights) {
    return Choose(weights);
}

int WeightRandom(const std::vector<float>& weights) {
    return Choose(weights);
}

}  // namespace Tarvok::WeightRandomUtility

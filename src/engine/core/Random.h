#pragma once

#include <cstdint>

namespace Tarvok {

// A seeded stream of chance that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : m_state(seed) {}

    uint64_t Bits();
    // From 0 up to 1.
    float Value();
    // From `first` towards `bound`, which is never drawn; counts down when `first` is the larger.
    int Range(int first, int bound);
    // Between the two, in either order.
    float Range(float from, float to);

private:
    uint64_t m_state;
};

// The run's chance, which decides outcomes.
namespace Random {

void Seed(uint64_t seed);
float Value();
int Range(int first, int bound);
float Range(float from, float to);
// A stream of its own for what only shows, so that drawing or not drawing changes no outcome.
RandomStream& Cosmetic();

}  // namespace Random
}  // namespace Tarvok

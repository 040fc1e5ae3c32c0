/*
 * Draws repeatable numbers from a 64-bit state that Bits advances by a constant and then
 * scrambles. The run holds two separate streams, with fixed seeds until Seed replaces both.
 */
#include "engine/core/Random.h"

#include <cstdlib>

#include "engine/core/Run.h"

namespace Tarvok {
namespace {

struct Streams {
    RandomStream outcomes{1};
    RandomStream cosmetic{2};
};

}  // namespace

uint64_t RandomStream::Bits() {
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
    // 16777216 and never rounds up to 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

int RandomStream::Range(int first, int bound) {
    // An empty range would divide by zero below; it uses up no draw.
    if (first == bound) return first;
    // The difference is taken in 64 bits because it can overflow an int. Range(5, 2) has 0 to 2
    // steps and yields 5, 4 or 3.
    const auto steps = static_cast<int64_t>(Bits() % std::abs(int64_t{bound} - first));
    return static_cast<int>(first < bound ? first + steps : first - steps);
}

float RandomStream::Range(float from, float to) {
    return from + (to - from) * Value();
}

void Random::Seed(uint64_t seed) {
    RandomStream seeds(seed);
    Run::Get<Streams>() = {RandomStream(seeds.Bits()), RandomStream(seeds.Bits())};
}

float Random::Value() {
    return Run::Get<Streams>().outcomes.Value();
}

int Random::Range(int first, int bound) {
    return Run::Get<Streams>().outcomes.Range(first, bound);
}

float Random::Range(float from, float to) {
    return Run::Get<Streams>().outcomes.Range(from, to);
}

RandomStream& Random::Cosmetic() {
    return Run::Get<Streams>().cosmetic;
}

}  // namespace Tarvok

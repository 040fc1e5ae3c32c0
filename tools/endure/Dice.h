#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/core/Random.h"

namespace Tarvok {

// All the chance of one case. It is apart from the game's own, and follows from the case's seed alone.
class Dice : public RandomStream {
public:
    using RandomStream::RandomStream;

    bool OneIn(int cases) { return Range(0, cases) == 0; }
    // From 0 up to, but never, `bound`.
    size_t Below(size_t bound) { return bound == 0 ? 0 : Bits() % bound; }

    // Of a range that is not empty.
    auto Pick(const auto& range) { return *std::next(std::begin(range), Below(std::size(range))); }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return Pick(choices);
    }
};

}  // namespace Tarvok

#pragma once

#include <random>
#include <vector>

#include "bake/media/sound/Score.h"

namespace Tarvok {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// The sound of one note, from its start until it has died away.
Samples PlayNote(const Instrument& instrument, const Note& note, std::minstd_rand& noiseSource);

}  // namespace Tarvok

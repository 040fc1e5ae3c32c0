#pragma once

#include <vector>

#include "bake/media/sound/Score.h"
#include "bake/media/sound/Synth.h"

namespace Tarvok {

// The finished sound of a score, in one or two channels: at the common loudness, below full scale, silent at both
// ends, and, when it loops, with all that rings past its end sounding over its beginning.
std::vector<Samples> Mix(const Score& score, int channelCount);

}  // namespace Tarvok

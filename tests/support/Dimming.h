#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/Rendering.h"

namespace Tarvok {

// The colour of the kit's veil, and how much it dims alone.
inline constexpr int kVeilColor[3] = {0x1d, 0x1a, 0x4a};
inline constexpr float kVeilDimming = 0xc7 / 255.0f;

// How far the screen has gone from `behind` towards the veil's colour, on points along its left and right edges, which
// no dialog's panel covers: 0 where nothing dims it, 1 where it is the veil's colour alone. Each point is read in the
// channel that tells them apart best.
inline float Dimming(const Screenshot& behind, const Screenshot& now) {
    float sum = 0;
    int points = 0;
    for (const float across : {0.015f, 0.985f})
        for (const float up : {0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f}) {
            const int x = static_cast<int>(across * static_cast<float>(now.width));
            const int y = static_cast<int>(up * static_cast<float>(now.height));
            const size_t at = (static_cast<size_t>(y) * now.width + x) * 4;
            int best = 0;
            for (int channel = 1; channel < 3; ++channel)
                if (std::abs(behind.pixels[at + channel] - kVeilColor[channel]) >
                    std::abs(behind.pixels[at + best] - kVeilColor[best]))
                    best = channel;
            const int range = behind.pixels[at + best] - kVeilColor[best];
            if (std::abs(range) < 40) continue;
            sum += static_cast<float>(behind.pixels[at + best] - now.pixels[at + best]) / static_cast<float>(range);
            ++points;
        }
    EXPECT_GT(points, 3) << "too few points differ from the veil's colour";
    return points ? sum / static_cast<float>(points) : 0;
}

}  // namespace Tarvok

#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Rendering.h"

namespace Tarvok {

// The colour of the kit's veil, and how much it dims alone.
inline constexpr int kVeilColor[3] = {0x1d, 0x1a, 0x4a};
inline constexpr float kVeilDimming = 0xc7 / 255.0f;

// How far a pixel has gone from `behind` towards the veil's colour: 0 where nothing dims it, 1 where it is the veil's
// colour alone. It is read in the channel that tells the two apart best, and is nothing where none does. The point is
// in canvas units, on a screen of the usual shape.
inline std::optional<float> DimmingAt(const Screenshot& behind, const Screenshot& now, Vec2 point) {
    const int x = static_cast<int>(point.x / 1080 * static_cast<float>(now.width));
    const int y = now.height - 1 - static_cast<int>(point.y / 1920 * static_cast<float>(now.height));  // from the top
    const size_t at = (static_cast<size_t>(y) * now.width + x) * 4;
    int best = 0;
    for (int channel = 1; channel < 3; ++channel)
        if (std::abs(behind.pixels[at + channel] - kVeilColor[channel]) >
            std::abs(behind.pixels[at + best] - kVeilColor[best]))
            best = channel;
    const int range = behind.pixels[at + best] - kVeilColor[best];
    if (std::abs(range) < 40) return std::nullopt;
    return static_cast<float>(behind.pixels[at + best] - now.pixels[at + best]) / static_cast<float>(range);
}

// The same on the average of points along the screen's left and right edges, which no dialog's panel covers.
inline float Dimming(const Screenshot& behind, const Screenshot& now) {
    float sum = 0;
    int points = 0;
    for (const float x : {16.0f, 1064.0f})
        for (const float y : {290.0f, 580.0f, 860.0f, 1150.0f, 1440.0f, 1730.0f})
            if (const std::optional<float> dimming = DimmingAt(behind, now, {x, y})) {
                sum += *dimming;
                ++points;
            }
    EXPECT_GT(points, 3) << "too few points differ from the veil's colour";
    return points ? sum / static_cast<float>(points) : 0;
}

}  // namespace Tarvok

#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace Tarvok {

TARVOK_ENUM(CurveWrap, Clamp, Loop)

// A value over time: a cubic through keys with slopes of their own.
// In a template: a number, a list of [time, value] joined by straight lines, or {keys: […], wrap: Loop}.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;  // in order of time
    CurveWrap wrap = CurveWrap::Clamp;

    static Curve Constant(float value) { return {{{0, value}}}; }
    // 0 when there are no keys.
    float Evaluate(float time) const;
    // Slopes that join the keys by straight lines, and slopes that round off every key.
    void StraightenTangents();
    void SmoothTangents();
};

// A colour over 0 to 1. In a template: a colour, a list of evenly spaced colours, or a list of [time, colour].
struct ColorGradient {
    struct Key {
        float time = 0;
        Color color = kWhite;
    };

    std::vector<Key> keys;  // in order of time

    // White when there are no keys.
    Color Evaluate(float time) const;
};

void Read(const Source& source, Curve& curve);
void Read(const Source& source, ColorGradient& gradient);

}  // namespace Tarvok

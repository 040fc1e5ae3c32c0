/*
 * Evaluates curves and colour gradients and reads them from templates. Both find the first key
 * later than the given time, blend from the key before it, and hold the end values outside the
 * keys. That search needs keys in order of time, so the readers throw if they are not.
 */
#include "engine/core/Curve.h"

namespace Tarvok {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at the same time make a step, and 0 avoids dividing by no time.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

struct CurveDescription {
    std::vector<Vec2> keys;
    CurveWrap wrap = CurveWrap::Clamp;
    TARVOK_FIELDS(keys, wrap)
};

template <class Key>
void RequireTimeOrder(const std::vector<Key>& keys) {
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw std::runtime_error("the keys are not in order of time");
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float span = keys.back().time - keys.front().time;
    // With keys from 1 to 3, time 4.5 lies 3.5 past the first, which wraps to 1.5 and gives 2.5. A
    // single key has no span to wrap by.
    if (wrap == CurveWrap::Loop && span > 0) time = keys.front().time + Repeat(time - keys.front().time, span);
    // The key found is strictly later than the time, so length is above 0. Of several keys at the
    // same time, the last one counts from that moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& last = *std::prev(next);
    const float length = next->time - last.time;
    const float t = (time - last.time) / length;
    const float rest = 1 - t;
    // The first part eases between the values with level ends, and the second bends it to the
    // slopes. From 0 to 1 over 1 second with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 =
    // 0.25, a straight line.
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           length * t * rest * (last.outSlope * rest - next->inSlope * t);
}

// The first key's inSlope and the last key's outSlope are not set, and Evaluate never reads them.
void Curve::StraightenTangents() {
    for (size_t index = 1; index < keys.size(); ++index)
        keys[index - 1].outSlope = keys[index].inSlope = Slope(keys[index - 1], keys[index]);
}

void Curve::SmoothTangents() {
    StraightenTangents();
    // Each inner key gets the mean of its two straight slopes: 2 before and 0 after become 1 on
    // both sides. The end keys have one neighbour and keep theirs.
    for (size_t index = 1; index + 1 < keys.size(); ++index)
        keys[index].inSlope = keys[index].outSlope = (keys[index].inSlope + keys[index].outSlope) / 2;
}

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& last = *std::prev(next);
    return Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void Read(const Source& source, Curve& curve) {
    CurveDescription description;
    if (source.value.IsNumber())
        description.keys = {{0, source.value.AsDouble()}};
    else if (source.value.IsArray())
        Read(source, description.keys);
    else
        Read(source, description);

    // Replaces whatever the curve held. Keys come without slopes, so they are worked out once the
    // order is known to be right.
    curve = {{}, description.wrap};
    for (Vec2 key : description.keys) curve.keys.push_back({key.x, key.y});
    RequireTimeOrder(curve.keys);
    curve.StraightenTangents();
}

void Read(const Source& source, ColorGradient& gradient) {
    // A lone colour is treated as a list of one.
    const std::vector<JsonValue> items = source.value.IsString() ? std::vector{source.value} : source.value.AsArray();
    gradient.keys.assign(items.size(), {});
    for (size_t index = 0; index < items.size(); ++index) {
        ColorGradient::Key& key = gradient.keys[index];
        const bool isTimed = items[index].Size() == 2;
        // Three colours fall at 0, 0.5 and 1. The max keeps a single one at 0 rather than dividing
        // by zero, and an item with its own time overrides this.
        key.time = static_cast<float>(index) / std::max(1.0f, static_cast<float>(items.size() - 1));
        if (isTimed) Read(source.With(items[index][0]), key.time);
        Read(source.With(isTimed ? items[index][1] : items[index]), key.color);
    }
    RequireTimeOrder(gradient.keys);
}

}  // namespace Tarvok

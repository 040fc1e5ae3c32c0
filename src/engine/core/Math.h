#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <string_view>

namespace Tarvok {

// Space is left-handed: x right, y up, z away from the camera. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // red, green, blue and alpha, each 0 to 1

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// From `from` at 0 to `to` at 1, and no further either way.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// The remainder that is never negative.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

// Rises from 0 to `length`, falls back to 0 and repeats.
inline float PingPong(float value, float length = 1) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

// Truncates toward zero; what does not fit becomes the nearest limit, and not-a-number 0.
template <std::integral T>
T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

// To the nearest whole number, halves to the even one.
template <std::integral T>
T RoundTo(double value) {
    return Saturate<T>(std::nearbyint(value));
}

// Turns about z, then x, then y. A positive yaw turns +z towards +x; a positive pitch looks down.
Quat Euler(Vec3 degrees);
// The inverse of Euler, each angle from 0 up to 360.
Vec3 EulerAngles(const Quat& rotation);

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Tarvok

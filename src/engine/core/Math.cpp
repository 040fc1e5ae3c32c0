/*
 * Converts between angles in degrees and quaternions, and reads hexadecimal colors.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace Tarvok {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Column 2 is the rotated forward axis: a pitch of 30 gives it y = -0.5. Rounding can push the
    // sine just past 1, where asin would give not-a-number.
    const float sinePitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    Vec3 angles{std::asin(sinePitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(sinePitch) > 0.99999f) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    for (int axis = 0; axis < 3; ++axis) {
        // A tiny negative angle such as -0.000001 rounds to exactly 360 here, hence the test
        // below.
        const float degrees = Repeat(glm::degrees(angles[axis]), 360);
        angles[axis] = degrees < 360 ? degrees : 0;
    }
    return angles;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    Color color = kWhite;
    // Length 7 gives three channels and length 9 gives four; with three, alpha stays 1.
    for (int channel = 0; channel < static_cast<int>(text.size() / 2); ++channel) {
        const char* digits = text.data() + 1 + channel * 2;
        unsigned value = 0;
        if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) return std::nullopt;
        color[channel] = static_cast<float>(value) / 255;
    }
    return color;
}

}  // namespace Tarvok

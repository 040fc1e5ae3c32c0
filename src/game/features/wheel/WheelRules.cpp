/*
 * Pure arithmetic for the wheel, with nothing kept between calls: the caller holds the position,
 * and the velocity that SmoothDamp updates through its reference.
 */
#include "game/features/wheel/WheelRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Math.h"

namespace Tarvok::WheelRules {

int SlotAt(float position, int slotCount) {
    // With 8 slots, position 17.3 gives 17 % 8, slot 1.
    return Saturate<int>(position) % slotCount;
}

float TableAngle(float position, int slotCount) {
    constexpr float kAngleAtZero = 30;
    return kAngleAtZero - position * 360 / static_cast<float>(slotCount);
}

float LandingPosition(float position, int slot, float depth, int slotCount) {
    const auto turn = static_cast<float>(slotCount);
    const float place = static_cast<float>(slot) + depth;
    // With 8 slots and position 5.5, place 2.5 is behind and becomes 26.5, while place 6.5 is
    // ahead and becomes 22.5.
    return place + (place < position ? 3 : 2) * turn;
}

float SmoothDamp(float position, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = std::clamp(position - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float push = (velocity + omega * offset) * deltaTime;
    const float next = position - offset + (offset + push) * decay;
    // True when the step would cross the target; the position then snaps to it and the velocity
    // drops to zero.
    const bool passes = (target > position) == (next > target);
    velocity = passes ? 0 : (velocity - omega * push) * decay;
    return passes ? target : next;
}

std::string CountdownText(int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Tarvok::WheelRules

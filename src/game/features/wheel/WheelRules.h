#pragma once

#include <cstdint>
#include <string>

// A wheel's position is counted in slots: slot i covers [i, i + 1), and so on for every turn.
namespace Tarvok::WheelRules {

int SlotAt(float position, int slotCount);
// In degrees about the forward axis.
float TableAngle(float position, int slotCount);
// The place `depth` into the slot that lies at least two turns, and less than three, ahead of a position in the first.
float LandingPosition(float position, int slot, float depth, int slotCount);
// One step of critically damped motion, which never passes the target.
float SmoothDamp(float position, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
std::string CountdownText(int64_t seconds);

}  // namespace Tarvok::WheelRules

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace Tarvok {

class Node;

// Tweens of a node's transform, from wherever it is when they begin. The node owns them: Tween::KillAll(node).
Tween TweenPosition(Node* node, Vec3 target, float seconds);
Tween TweenLocalPosition(Node* node, Vec3 target, float seconds);
Tween TweenLocalX(Node* node, float target, float seconds);
Tween TweenLocalY(Node* node, float target, float seconds);
Tween TweenAnchoredPosition(Node* node, Vec2 target, float seconds);
Tween TweenScale(Node* node, Vec3 target, float seconds);
// To these Euler angles by the shortest way.
Tween TweenLocalRotation(Node* node, Vec3 degrees, float seconds);
// By these angles about its own axes, through as many turns as they make.
Tween TweenSpin(Node* node, Vec3 degrees, float seconds);

}  // namespace Tarvok

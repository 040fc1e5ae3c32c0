/*
 * Builds tweens that drive a node through its own getters and setters, so that its matrices are
 * invalidated as it moves. Plain properties bind a getter and a setter, a single axis wraps the
 * local position, and rotations run on progress with a function that makes the turn. The closures
 * hold a bare node pointer, so the tweens must not outlive the node.
 */
#include "engine/scene/NodeTweens.h"

#include "engine/scene/Node.h"

namespace Tarvok {
namespace {

template <class Get, class T>
Tween TweenProperty(Node* node, Get get, void (Node::*set)(T), T target, float seconds) {
    return Tween::To(node, std::bind_front(get, node), std::bind_front(set, node), target, seconds);
}

Tween TweenLocalAxis(Node* node, int axis, float target, float seconds) {
    const auto set = [node, axis](float value) {
        // Read afresh at each step, so that tweens of x and y can run together without undoing
        // each other.
        Vec3 position = node->LocalPosition();
        position[axis] = value;
        node->SetLocalPosition(position);
    };
    return Tween::To(
        node, [node, axis] { return node->LocalPosition()[axis]; }, set, target, seconds);
}

Tween TweenTurn(Node* node, float seconds, std::function<Quat(const Quat& from, float t)> turn) {
    return Tween::Progress(node, seconds, [node, turn, from = std::optional<Quat>()](float t) mutable {
        // The start is taken at the first step, not when the tween is made, and kept for the rest.
        if (!from) from = node->LocalRotation();
        node->SetLocalRotation(turn(*from, t));
    });
}

}  // namespace

Tween TweenPosition(Node* node, Vec3 target, float seconds) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, target, seconds);
}

Tween TweenLocalPosition(Node* node, Vec3 target, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, target, seconds);
}

Tween TweenLocalX(Node* node, float target, float seconds) {
    return TweenLocalAxis(node, 0, target, seconds);
}

Tween TweenLocalY(Node* node, float target, float seconds) {
    return TweenLocalAxis(node, 1, target, seconds);
}

Tween TweenAnchoredPosition(Node* node, Vec2 target, float seconds) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, target, seconds);
}

Tween TweenScale(Node* node, Vec3 target, float seconds) {
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, target, seconds);
}

Tween TweenLocalRotation(Node* node, Vec3 degrees, float seconds) {
    return TweenTurn(node, seconds,
                     [to = Euler(degrees)](const Quat& from, float t) { return glm::slerp(from, to, t); });
}

Tween TweenSpin(Node* node, Vec3 degrees, float seconds) {
    // Growing the angle keeps whole turns: 720 degrees is at 360 when t is 0.5, where a slerp to
    // the same end would not move.
    return TweenTurn(node, seconds, [degrees](const Quat& from, float t) { return from * Euler(degrees * t); });
}

}  // namespace Tarvok

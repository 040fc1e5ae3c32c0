#pragma once

#include <functional>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace Tarvok {

enum class LoopType { Restart, Yoyo };

// A change spread over game time. It plays from the moment it is made, unless it is put in a sequence, and ends with
// its owner, but keeps playing while the owner is switched off. The handle can be dropped, and is harmless once the
// tween has ended. For nodes see engine/scene/NodeTweens.h.
//
//     Tween::Sequence(text).Append(TweenScale(text, Vec3(1.3f), 0.1f)).Append(TweenScale(text, Vec3(1), 0.1f));
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Hands `apply` the eased progress, from 0 to 1. The ease is OutQuad unless set.
    static Tween Progress(Owner owner, float seconds, std::function<void(float)> apply);

    // From whatever `get` gives when the tween begins to play.
    template <class T, class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, T target, float seconds) {
        return Progress(owner, seconds, [get, set, target, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? target : T(*from + (target - *from) * t));
        });
    }

    static Tween Sequence(Owner owner);
    // Ends the owner's tweens where they stand, without their callbacks.
    static void KillAll(const Object* owner);

    // Of a sequence: after all that it holds; beside the last one appended; at a time of its own.
    Tween Append(Tween part) const;
    Tween Join(Tween part) const;
    Tween Insert(float atSeconds, Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    Tween SetEase(Ease ease) const;
    // How many times it plays in all.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The callback belongs to the tween's owner.
    Tween OnComplete(std::function<void()> callback) const;

    void Kill() const;
    bool IsPlaying() const;

    struct State;

private:
    explicit Tween(State& state);

    Ref<State> m_state;
};

}  // namespace Tarvok

#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace Tarvok {

// Calls back after some game time, never in the frame that asked. A timer ends with its owner, but keeps running
// while the owner is switched off. Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;

    static Timer After(Owner owner, float seconds, std::function<void()> callback);
    // First after `seconds`, and at most once a frame.
    static Timer Every(Owner owner, float seconds, std::function<void()> callback);
    static void CancelAll(const Object* owner);

    void Cancel();
    bool IsRunning() const;

    struct State;

private:
    Ref<State> m_state;
};

}  // namespace Tarvok

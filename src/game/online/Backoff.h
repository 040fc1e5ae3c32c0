#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Timer.h"

namespace Tarvok {

// When to ask again a server that did not answer, so that the players of a server that is down do not deepen its
// outage: first after `firstSeconds`, then twice as long each time up to a minute, each wait cut short by up to a
// quarter at the run's chance so that players who failed together do not ask together; at once when the network comes
// back or the game returns from the background; and never while the network cannot be reached. Each request that asks
// again by itself holds one.
class Backoff : public Object {
public:
    static constexpr float kLongestSeconds = 60;

    explicit Backoff(float firstSeconds = 1);

    // Calls `retry` once, later. One that is waiting is replaced, and the new one keeps its time.
    void Retry(std::function<void()> retry);
    // The request was answered: the next failure waits the first time again.
    void Reset();
    bool IsWaiting() const { return static_cast<bool>(m_retry); }
    // The waiting retry, if any, is called now.
    void AskNow();

    // Every waiting retry is called now. The native bridge calls it when the game returns from the background.
    static void AskAllNow();

private:
    float m_firstSeconds;
    float m_nextSeconds;
    Timer m_timer;
    std::function<void()> m_retry;
};

}  // namespace Tarvok

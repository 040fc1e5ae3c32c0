#include "game/online/Backoff.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/platform/Device.h"

namespace Tarvok {
namespace {

constexpr float kShortestShare = 0.75f;

// The retries that wait, and the network that they wait for.
class Waiting : public Object {
public:
    static Waiting& Get() { return Run::Get<Waiting>(); }

    Waiting() {
        Frame::On(Phase::Timers, this, [this] { Watch(); });
    }

    void Add(Backoff* backoff) {
        Prune();
        if (m_retries.empty()) m_wasReachable = Device::IsNetworkReachable();
        m_retries.emplace_back(backoff);
    }

    void AskAll() {
        for (const Ref<Backoff>& backoff : std::exchange(m_retries, {}))
            if (backoff) backoff->AskNow();
    }

private:
    void Prune() {
        std::erase_if(m_retries, [](const Ref<Backoff>& backoff) { return !backoff || !backoff->IsWaiting(); });
    }

    // Only while some retry waits, as the platform may take its time to tell.
    void Watch() {
        Prune();
        if (m_retries.empty()) return;
        const bool wasReachable = std::exchange(m_wasReachable, Device::IsNetworkReachable());
        if (m_wasReachable && !wasReachable) AskAll();
    }

    std::vector<Ref<Backoff>> m_retries;
    bool m_wasReachable = true;
};

}  // namespace

Backoff::Backoff(float firstSeconds) : m_firstSeconds(firstSeconds), m_nextSeconds(firstSeconds) {}

void Backoff::Retry(std::function<void()> retry) {
    const bool wasWaiting = IsWaiting();
    m_retry = std::move(retry);
    if (wasWaiting) return;
    Waiting::Get().Add(this);
    const float wait = m_nextSeconds * Random::Range(kShortestShare, 1.0f);
    m_nextSeconds = std::min(2 * m_nextSeconds, kLongestSeconds);
    // Without a network the request would fail at once: the network's return asks instead.
    m_timer = Timer::After(this, wait, [this] {
        if (Device::IsNetworkReachable()) AskNow();
    });
}

void Backoff::Reset() {
    m_nextSeconds = m_firstSeconds;
}

void Backoff::AskNow() {
    if (!IsWaiting()) return;
    m_timer.Cancel();
    std::exchange(m_retry, {})();
}

void Backoff::AskAllNow() {
    Waiting::Get().AskAll();
}

}  // namespace Tarvok

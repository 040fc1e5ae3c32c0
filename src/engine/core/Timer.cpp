/*
 * Calls functions back once or repeatedly after a stretch of game time. After and Every put a
 * State into one shared TaskList, which is walked in the Timers phase of the frame, where
 * FireIfDue decides about each. Cancelling only marks a state as ended; a walk lets go of it
 * later.
 */
#include "engine/core/Timer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Run.h"
#include "engine/core/TaskList.h"

namespace Tarvok {

struct Timer::State : OwnedTask {
    std::function<void()> callback;
    double due = 0;
    int64_t startFrame = 0;
    std::optional<float> period;
};

namespace {

void FireIfDue(Timer::State& timer) {
    const double now = Clock::Time();
    if (now < timer.due - Clock::kTolerance || timer.startFrame == Clock::FrameCount()) return;
    // Missed beats are dropped: due at 1.0 with a period of 0.1, a call at 1.35 makes the next due
    // at 1.35, not 1.1.
    if (timer.period)
        timer.due = std::max(timer.due + *timer.period, now);
    else
        timer.ended = true;
    // Last, so that the callback finds the timer already ended or rescheduled, and can still
    // cancel a repeating one.
    timer.callback();
}

struct Timers : Object {
    TaskList<Timer::State> list;

    Timers() {
        Frame::On(Phase::Timers, this, [this] { list.Walk(FireIfDue); });
    }
};

}  // namespace

Timer Timer::After(Owner owner, float seconds, std::function<void()> callback) {
    State& state = Run::Get<Timers>().list.Add(owner);
    state.callback = std::move(callback);
    state.due = Clock::Time() + seconds;
    state.startFrame = Clock::FrameCount();
    Timer timer;
    timer.m_state = &state;
    return timer;
}

Timer Timer::Every(Owner owner, float seconds, std::function<void()> callback) {
    Timer timer = After(owner, seconds, std::move(callback));
    timer.m_state->period = seconds;
    return timer;
}

void Timer::CancelAll(const Object* owner) {
    if (Timers* timers = Run::Find<Timers>()) timers->list.EndAll(owner);
}

void Timer::Cancel() {
    if (m_state) m_state->ended = true;
}

bool Timer::IsRunning() const {
    return m_state && m_state->IsRunning();
}

}  // namespace Tarvok

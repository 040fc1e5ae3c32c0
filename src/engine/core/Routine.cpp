/*
 * Runs coroutines over many frames. Start stores the root in a RoutineState and resumes it at
 * once; each Wait then leaves its condition and the suspended coroutine in that state, which the
 * Routines service polls once the matching phase comes. A nested Routine shares the state of its
 * caller and returns control to it on finishing, along with any exception.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Run.h"
#include "engine/core/TaskList.h"

namespace Tarvok {

struct RoutineState : OwnedTask {
    Routine root;
    std::coroutine_handle<> waiter;  // the root, or the innermost routine it is waiting on
    std::function<bool()> isWaitOver;
    bool atEndOfFrame = false;

    void Resume() {
        waiter.resume();
        // Not done means that the routine has suspended at another wait.
        if (!root.m_coroutine.done()) return;
        ended = true;
        // Rethrows what escaped the root. The task is marked as ended first, so a finished
        // coroutine is not resumed again.
        root.await_resume();
    }

    // A condition that throws would do so in every frame from now on.
    void ResumeIfDue() try {
        if (isWaitOver()) Resume();
    } catch (const std::exception&) {
        ended = true;
        throw;
    }
};

namespace {

struct Routines : Object {
    TaskList<RoutineState> list;

    Routines() {
        Frame::On(Phase::Routines, this, [this] { ResumeDue(false); });
        Frame::On(Phase::EndOfFrame, this, [this] { ResumeDue(true); });
    }

    void ResumeDue(bool atEndOfFrame) {
        list.Walk([atEndOfFrame](RoutineState& routine) {
            if (routine.atEndOfFrame == atEndOfFrame) routine.ResumeIfDue();
        });
    }
};

}  // namespace

void RoutineHandle::Stop() {
    // Only marks the task, since a routine may stop itself while its own frame is still executing.
    if (m_state) m_state->ended = true;
}

bool RoutineHandle::IsRunning() const {
    return m_state && m_state->IsRunning();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The coroutine held before passes to `other` and is destroyed along with it.
    std::swap(m_coroutine, other.m_coroutine);
    return *this;
}

Routine::~Routine() {
    if (m_coroutine) m_coroutine.destroy();
}

RoutineHandle Routine::Start(Owner owner, Routine routine) {
    RoutineState& state = Run::Get<Routines>().list.Add(owner);
    // Must precede Resume, because the first Wait reaches the state through the promise. The
    // handle is copied to waiter before the move empties it.
    routine.m_coroutine.promise().state = &state;
    state.waiter = routine.m_coroutine;
    state.root = std::move(routine);
    Guarded([&] { state.Resume(); });
    return RoutineHandle(&state);
}

void Routine::StopAll(const Object* owner) {
    if (Routines* routines = Run::Find<Routines>()) routines->list.EndAll(owner);
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    // Handing the state down lets a Wait at any depth find it. Returning the inner handle starts
    // that routine immediately, and its final suspend resumes the caller.
    m_coroutine.promise().state = caller.promise().state;
    m_coroutine.promise().caller = caller;
    return m_coroutine;
}

void Routine::await_resume() const {
    if (const std::exception_ptr failure = m_coroutine.promise().failure) std::rethrow_exception(failure);
}

void Wait::await_suspend(Routine::Coroutine waiter) {
    RoutineState& state = *waiter.promise().state;
    // The next resume goes straight to this coroutine, not through the root.
    state.waiter = waiter;
    state.isWaitOver = std::move(m_isOver);
    state.atEndOfFrame = m_atEndOfFrame;
}

Wait NextFrame() {
    return Seconds(0);
}

Wait EndOfFrame() {
    // The condition already holds, but the flag makes await_ready false, so the routine still
    // suspends until the EndOfFrame phase.
    return Wait([] { return true; }, true);
}

Wait Seconds(float seconds) {
    // The frame test is what makes Seconds(0) wait: in the current frame the count is not yet
    // greater.
    return Until([frame = Clock::FrameCount(), due = Clock::Time() + seconds - Clock::kTolerance] {
        return Clock::FrameCount() > frame && Clock::Time() >= due;
    });
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition), false);
}

}  // namespace Tarvok

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace Tarvok {

struct RoutineState;

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineState> state) : m_state(state) {}

    void Stop();
    bool IsRunning() const;

private:
    Ref<RoutineState> m_state;
};

// A coroutine that waits over frames: `co_await Seconds(1)`, or `co_await` another Routine.
// It does nothing until started, runs at once up to its first wait, and ends with its owner. One that stops itself
// goes on to its next wait. Take parameters by value, and never write a routine as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) noexcept { return self.promise().caller; }
        };
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Components use StartRoutine, which also stops the routine when their node is switched off.
    static RoutineHandle Start(Owner owner, Routine routine);
    static void StopAll(const Object* owner);

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

// What a routine is waiting for.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, bool atEndOfFrame) : m_isOver(std::move(isOver)), m_atEndOfFrame(atEndOfFrame) {}

    bool await_ready() const { return !m_atEndOfFrame && m_isOver(); }
    void await_suspend(Routine::Coroutine waiter);
    void await_resume() const {}

private:
    std::function<bool()> m_isOver;
    bool m_atEndOfFrame;
};

Wait NextFrame();
Wait EndOfFrame();
// Of game time, and at least until the next frame.
Wait Seconds(float seconds);
// No wait at all when it already holds. Capture only `this` or references: g++ 12 mishandles more in a co_await.
Wait Until(std::function<bool()> condition);

}  // namespace Tarvok

/*
 * Runs timers, tweens, signals and coroutines on a stepped clock of 60 frames a second, so that
 * results can be stated by frame. In the fixture's tests callbacks append marks to trace and
 * tweens write value, and the order and number of marks show what ran. Work is tied to owner,
 * which a test may destroy to see that the work ends with it. Easing and key curves are checked at
 * the end without the fixture.
 */
#include "engine/core/Clock.h"
#include "engine/core/Curve.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class Schedule : public RunTest {
protected:
    std::function<void()> Note(std::string mark) {
        return [this, mark] { trace += mark; };
    }
    // Linear, so that half the time gives half the way and expected values can be worked out by
    // hand.
    Tween Move(float target, float seconds) {
        const auto get = [this] { return value; };
        return Tween::To(
                   owner.get(), get, [this](float now) { value = now; }, target, seconds)
            .SetEase(Ease::Linear);
    }
    // mark is taken by value because the coroutine's frame must own it across the wait. The first
    // mark is made as soon as the routine starts, the second only if it lives through the wait.
    Routine Count(std::string mark, float seconds) {
        trace += mark;
        co_await Seconds(seconds);
        trace += mark;
    }
    Routine Nest() {
        co_await Count("a", 0.5f);
        co_await Until([this] { return value > 0; });
        co_await EndOfFrame();
        trace += "b";
        throw std::runtime_error("broken");
    }

    std::unique_ptr<Object> owner = std::make_unique<Object>();
    std::string trace;
    float value = 0;
};

TEST_F(Schedule, NothingOutlivesItsOwnerEvenWhenItsSlotIsReused) {
    Signal<> signal;
    signal.Connect(owner.get(), Note("signal"));
    Timer::After(owner.get(), 0.1f, Note("timer"));
    Move(1, 0.1f).OnComplete(Note("tween"));
    const RoutineHandle routine = Routine::Start(owner.get(), Count("r", 0.1f));
    const Ref<Object> stale = owner.get();

    owner.reset();
    // The new object may take over the old one's place, so work that knew its owner by place alone
    // would come back to life here.
    owner = std::make_unique<Object>();
    signal.Emit();
    Step(20);
    EXPECT_EQ(trace, "r");
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THROW(stale.operator->(), std::logic_error);
}

TEST_F(Schedule, ListenersMayChangeTheSignalOrFailWhileItEmits) {
    Signal<> signal;
    const Object leaver;
    // One emission meets all three cases: a listener removed before its turn is skipped, one added
    // meanwhile waits for the next Emit, and a throw is reported without stopping those that
    // follow.
    signal.Connect(owner.get(), [&] {
        signal.Disconnect(&leaver);
        signal.Connect(owner.get(), Note("late"));
        throw std::runtime_error("broken");
    });
    signal.Connect(&leaver, Note("left"));
    signal.Connect(owner.get(), Note("last"));
    signal.Emit();
    EXPECT_EQ(trace, "last");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Schedule, ARepeatingTimerKeepsTheBeatAndCanCancelItself) {
    std::vector<int64_t> frames;
    Timer timer;
    // The callback refers to timer, which therefore has to be declared before it. 300 steps leave
    // room for five beats, so stopping at three proves the cancel.
    timer = Timer::Every(owner.get(), 1, [&] {
        frames.push_back(Clock::FrameCount());
        if (frames.size() == 3) timer.Cancel();
    });
    Step(300);
    EXPECT_THAT(frames, ElementsAre(60, 120, 180));
}

TEST_F(Schedule, RoutinesNestAndAFailureEndsOnlyThatRoutine) {
    const RoutineHandle routine = Routine::Start(owner.get(), Nest());
    // Half a second is 30 frames, so 29 fall just short of the second mark.
    Step(29);
    EXPECT_EQ(trace, "a");
    Step(10);
    EXPECT_EQ(trace, "aa");
    value = 1;
    Step();
    EXPECT_EQ(trace, "aab");
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

// Both moves are made while value is 0, yet the second must run from 10 to 0, so a tween has to
// read its start when its turn comes. One pass lasts three seconds, or six samples 30 steps apart.
TEST_F(Schedule, EachPartOfASequenceStartsWhereTheLastEnded) {
    Tween::Sequence(owner.get())
        .Append(Move(10, 1))
        .AppendCallback(Note("a"))
        .AppendInterval(1)
        .Append(Move(0, 1))
        .SetLoops(2)
        .OnComplete(Note("!"));
    for (const float expected : {5, 10, 10, 10, 5, 0, 5, 10, 10, 10, 5, 0}) {
        Step(30);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    EXPECT_EQ(trace, "aa!");
}

TEST_F(Schedule, ARoutineWhoseConditionThrowsIsReportedOnceAndEnds) {
    // The reference is a by-value parameter, kept in the coroutine's frame, so the condition can
    // still refer to it at later polls.
    const auto watch = [](Ref<Object> watched) -> Routine {
        co_await Until([&watched] { return watched.operator->() == nullptr; });
    };
    auto watched = std::make_unique<Object>();
    const RoutineHandle routine = Routine::Start(owner.get(), watch(watched.get()));
    watched.reset();
    Step(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Schedule, AYoyoComesBackAndAKilledSequenceFallsSilent) {
    Tween::Sequence(owner.get()).Append(Move(4, 1)).Append(Move(6, 1)).SetLoops(2, LoopType::Yoyo);
    for (const float expected : {2, 4, 5, 6, 5, 4, 2, 0}) {
        Step(30);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    // Neither callback takes time, so both fall due together; the kill must still silence the
    // second and the completion.
    Tween::Sequence(owner.get())
        .AppendCallback([&] { Tween::KillAll(owner.get()); })
        .AppendCallback(Note("a"))
        .OnComplete(Note("b"));
    Step(2);
    EXPECT_EQ(trace, "");
}

TEST_F(Schedule, AStallIsAShortFrameOfGameTime) {
    Clock::SetDate(1000);
    // Game time is capped for a long frame, while the date moves by the full 30 seconds: 1000 + 30
    // is 1,030,000 milliseconds.
    Frame::Advance(30);
    EXPECT_LT(Clock::Time(), 0.1);
    EXPECT_EQ(Clock::UnixMilliseconds(), 1'030'000);
}

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
    // Counts on InOutBounce being the last ease; one declared after it would go unchecked.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02) << EnumName(ease) << step;
    }
}

TEST(Curve, PassesThroughItsKeysAndHoldsOrLoopsBeyondThem) {
    const auto straight = FromJson<Curve>("[[0, 1], [2, 5], [3, 0]]");
    // A quarter of the way from 1 to 5 is 2. Below, a loop two long takes -1 to 1, the peak, and
    // smoothing lifts 0.9 above the 0.9 a straight line would give.
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 0);
    auto smooth = FromJson<Curve>(R"({"keys": [[0, 0], [1, 1], [2, 0]], "wrap": "Loop"})");
    smooth.SmoothTangents();
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 1);
    EXPECT_GT(smooth.Evaluate(0.9f), 0.95f);
}

}  // namespace
}  // namespace Tarvok

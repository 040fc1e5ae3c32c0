/*
 * Holds one set of times that changes only in Tick, Skip and the setters, so readers within a
 * frame agree. Tick moves game time and then hands the real seconds to Skip, which moves real time
 * and renews the date.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Math.h"
#include "engine/core/Run.h"

namespace Tarvok {
namespace {

constexpr double kLongestFrame = 1.0 / 15;

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct ClockState {
    double time = 0;
    double realTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    int64_t date = SystemMilliseconds();
    std::optional<double> dateAtStart;  // Unix seconds; set once the date no longer follows the system
};

ClockState& State() {
    return Run::Get<ClockState>();
}

}  // namespace

double Clock::Time() {
    return State().time;
}

float Clock::DeltaTime() {
    return State().delta;
}

double Clock::RealTime() {
    return State().realTime;
}

float Clock::RealDeltaTime() {
    return State().realDelta;
}

int64_t Clock::FrameCount() {
    return State().frame;
}

float Clock::TimeScale() {
    return State().scale;
}

void Clock::SetTimeScale(float scale) {
    State().scale = scale;
}

int64_t Clock::UnixMilliseconds() {
    return State().date;
}

DateTime Clock::Now() {
    // The offset is looked up for this very moment, so daylight saving counts. Two hours east of
    // UTC, tm_gmtoff is 7200, which adds 7200000 milliseconds.
    const std::time_t seconds = UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime::FromMilliseconds(UnixMilliseconds() + local.tm_gmtoff * 1000);
}

void Clock::SetDate(int64_t unixSeconds) {
    // Stores what the date would have been at real time 0: setting 1000 at real time 10 stores
    // 990, and at real time 12 the date is 1002. Skip(0) renews the date at once without moving
    // time.
    State().dateAtStart = static_cast<double>(unixSeconds) - RealTime();
    Skip(0);
}

void Clock::Tick(double realSeconds) {
    ClockState& clock = State();
    // The limit applies before the scale: a stall of half a second at scale 2 moves game time by
    // 2/15 of a second, while real time gets the full half.
    const double delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.time += delta;
    clock.delta = static_cast<float>(delta);
    clock.realDelta = static_cast<float>(realSeconds);
    ++clock.frame;
    Skip(realSeconds);
}

// The frame count and both deltas keep their values, so time spent in the background shows in
// RealTime but not in RealDeltaTime.
void Clock::Skip(double realSeconds) {
    ClockState& clock = State();
    clock.realTime += realSeconds;
    clock.date =
        clock.dateAtStart ? RoundTo<int64_t>((*clock.dateAtStart + clock.realTime) * 1000) : SystemMilliseconds();
}

}  // namespace Tarvok

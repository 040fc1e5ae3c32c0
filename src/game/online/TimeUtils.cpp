/*
 * Answers questions about time from two server clocks and the device's own. TimeUtils reads
 * GameTimer, which keeps running, while GMTimeUtils::CurrentNetTime is a snapshot that stands
 * still until SetCurrentNetTime replaces it. Timestamps and dates are converted through GameTimer,
 * so both share its epoch. Work that needs the server's time waits in WaitsForTime, which looks
 * once a frame whether the time has come.
 */
#include "game/online/TimeUtils.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Math.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "game/online/GameTimer.h"
#include "game/player/GMDictionaryData.h"

namespace Tarvok {
namespace {

constexpr int kShowDate = 1;

struct ServerTimeSnapshot {
    DateTime m_currentNetTime;
};

// What waits for the server's time, in the order it came.
class WaitsForTime : public Object {
public:
    WaitsForTime() {
        Frame::On(Phase::Loads, this, [this] { DoAll(); });
    }
    void Add(std::function<void()> work) { m_work.push_back(std::move(work)); }

private:
    void DoAll() {
        if (m_work.empty() || !TimeUtils::IsNetTime()) return;
        // The list is emptied before the work runs, so work that adds more cannot disturb the
        // loop.
        for (const std::function<void()>& work : std::exchange(m_work, {})) work();
    }

    std::vector<std::function<void()>> m_work;
};

DateTime RequireDate(std::string_view text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) throw std::invalid_argument(fmt::format("'{}' is not a date.", text));
    return *date;
}

}  // namespace

bool TimeUtils::IsNetTime() {
    return GameTimer::Instance().timeGot();
}

// When the time is known, the work has already run by the time this returns; otherwise it runs in
// a later frame. Callers must allow for both.
void TimeUtils::WhenKnown(std::function<void()> work) {
    if (IsNetTime()) return work();
    Run::Get<WaitsForTime>().Add(std::move(work));
}

DateTime TimeUtils::CurrentNetTime() {
    return GameTimer::Instance().Now();
}

int64_t TimeUtils::CurrentNetTimeLong() {
    return Saturate<int64_t>(GameTimer::Instance().timestamp());
}

DateTime TimeUtils::NetTimeAt(double realTime) {
    return GameTimer::Timestamp2DateTime(GameTimer::Instance().TimestampAt(realTime));
}

DateTime TimeUtils::CurrentSysTime() {
    return Clock::Now();
}

// The IsNetTime test must come first: before it, the clock holds only the seconds since the start,
// and nearly any saved moment would seem to lie ahead and be overwritten. With the clock at 1000,
// a saved 1500 becomes 1000 and gives true, while 900 stays.
bool TimeUtils::PullBack(int64_t& timestamp) {
    return IsNetTime() && PullBack(timestamp, CurrentNetTimeLong());
}

DateTime TimeUtils::GetTime(std::string_view timeStamp) {
    return GMTimeUtils::GetDateTime(timeStamp);
}

bool TimeUtils::TimeIsToday(DateTime time) {
    return time.Date() == CurrentNetTime().Date();
}

// Takes a written date, whereas GetTime takes the digits of a timestamp.
bool TimeUtils::TimeIsToday(std::string_view time) {
    return TimeIsToday(RequireDate(time));
}

// Counts from midnight, not from the 08:00 of server timestamps. For 1970-01-01 08:00:00 this
// gives 28800, where the server timestamp is 0, so the two must not be mixed.
int64_t TimeUtils::GetTimeStamp(DateTime utcNow) {
    return RoundTo<int64_t>(utcNow.SecondsSince(DateTime(1970, 1, 1)));
}

DateTime GMTimeUtils::CurrentNetTime() {
    return Run::Get<ServerTimeSnapshot>().m_currentNetTime;
}

void GMTimeUtils::SetCurrentNetTime(DateTime time) {
    Run::Get<ServerTimeSnapshot>().m_currentNetTime = time;
}

// Compares with the snapshot, whereas IsStampedToday compares with the running clock.
bool GMTimeUtils::IsToday(DateTime time) {
    return time.Date() == CurrentNetTime().Date();
}

bool GMTimeUtils::IsNewday() {
    constexpr const char* kLastDayKey = "DayTime";
    GMDictionaryData& values = GMDictionaryData::Instance();
    const std::string lastDay = values.GetValue(kLastDayKey, "");
    const DateTime now = CurrentNetTime();
    DateTime last = GetConvertIntDateTime(lastDay);
    // A day begun with the clock ahead is today's.
    const bool isPulledBack = TimeUtils::PullBack(last, now);
    // PullBack has set a day from the future to `now`, so IsToday alone would return here without
    // saving the correction. Saved the 10th and read on the 5th, the 5th is stored and the result
    // is false; on the 6th it is true again.
    if (!lastDay.empty() && IsToday(last) && !isPulledBack) return false;
    values.SetValue(kLastDayKey, now.Format());
    return !isPulledBack;
}

bool GMTimeUtils::IsStampedToday(int64_t timestamp) {
    return TimeUtils::TimeIsToday(GetDateTime(timestamp));
}

DateTime GMTimeUtils::GetDateTime(int64_t timestamp) {
    return GameTimer::Timestamp2DateTime(static_cast<double>(timestamp));
}

DateTime GMTimeUtils::GetDateTime(std::string_view timestamp) {
    return GetDateTime(RequireNumber<int64_t>(timestamp));
}

// The trip through a timestamp and back drops the fraction of a second. Unlike RequireDate,
// unreadable text does not throw.
DateTime GMTimeUtils::GetConvertIntDateTime(std::string_view dateTimeStr) {
    const std::optional<DateTime> date = DateTime::Parse(dateTimeStr);
    return date ? GetDateTime(GameTimer::DateTime2Timestamp(*date)) : DateTime();
}

std::string GMTimeUtils::GetShowTime(int64_t dateTime, int type) {
    if (type != kShowDate) return {};
    const DateTime date = GetDateTime(dateTime);
    return fmt::format("{}.{}.{}", date.Year(), date.Month(), date.Day());
}

// The text is parsed before `type` is looked at, so text that is no number throws even for a type
// that shows nothing.
std::string GMTimeUtils::GetShowTime(std::string_view dateTimeStr, int type) {
    return GetShowTime(RequireNumber<int64_t>(dateTimeStr), type);
}

DateTime GMTimeUtils::Now() {
    return GameTimer::mTimestampStartDateTime;
}

int64_t GMTimeUtils::CurrentTimeMillis() {
    return Clock::UnixMilliseconds();
}

// RealTime is in seconds, so 2.5 gives 2500.
int64_t GMTimeUtils::RunMilliseconds() {
    return RoundTo<int64_t>(Clock::RealTime() * 1000);
}

std::string GMTimeUtils::CurrentTime() {
    return Clock::Now().Format("yyyy-MM-dd HH:mm:ss fff");
}

// Both overloads read the device's clock, so the span turns negative when that clock is set back;
// RunMilliseconds does not have this effect.
double GMTimeUtils::GetTimeSpan(double milliseconds) {
    return static_cast<double>(CurrentTimeMillis()) - milliseconds;
}

double GMTimeUtils::GetTimeSpan(std::string_view dateTimeStr) {
    return static_cast<double>(Clock::Now().Milliseconds() - RequireDate(dateTimeStr).Milliseconds());
}

}  // namespace Tarvok

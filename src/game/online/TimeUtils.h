#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

// Server timestamps count seconds from 1970-01-01 08:00:00, so server dates are those of the UTC+8 wall clock.
// A text that is not the number or the date asked for throws std::invalid_argument.
namespace Tarvok {

// The running server clock. Until IsNetTime it only counts the seconds since the start.
namespace TimeUtils {

bool IsNetTime();
// Does `work` in the first frame that knows the server's time, before that frame's events, procedure and forms, and
// at once when it is known already. What waits is in the run alone: a run that ends first drops it.
void WhenKnown(std::function<void()> work);
DateTime CurrentNetTime();
int64_t CurrentNetTimeLong();
// The server's time at an earlier moment of this run, given by its Clock::RealTime: once IsNetTime, a moment before
// the time came is dated too.
DateTime NetTimeAt(double realTime);
// The local time of the device.
DateTime CurrentSysTime();

DateTime GetTime(std::string_view timeStamp);
bool TimeIsToday(DateTime time);
bool TimeIsToday(std::string_view time);
// Seconds since 1970-01-01 00:00:00.
int64_t GetTimeStamp(DateTime utcNow);

// A saved moment is read against a clock that the player can set. One that lies ahead of `now` was left by a clock
// that has been put back since, and counts as `now`: a window, a day or a streak that begins in the future begins
// now, and nothing waits for the date that the clock once showed. Gives whether the moment moved, so that the caller
// saves it.
template <class Moment>
bool PullBack(Moment& moment, Moment now) {
    if (moment <= now) return false;
    moment = now;
    return true;
}
// As PullBack against the server clock; changes nothing until IsNetTime.
bool PullBack(int64_t& timestamp);
// What is left of something `length` long, by a saved end read against the clock: from none to the whole length, so
// that a clock put back gives no more of it.
inline double LeftOf(double secondsToEnd, double length) {
    return std::clamp(secondsToEnd, 0.0, length);
}

}  // namespace TimeUtils

// The server time as of the last "time" reply, and the clock of the device.
namespace GMTimeUtils {

DateTime CurrentNetTime();
void SetCurrentNetTime(DateTime time);
bool IsToday(DateTime time);
// True once for each day of CurrentNetTime; the day is saved.
bool IsNewday();

// Whether a saved timestamp falls on the day of TimeUtils::CurrentNetTime.
bool IsStampedToday(int64_t timestamp);
DateTime GetDateTime(int64_t timestamp);
DateTime GetDateTime(std::string_view timestamp);
// The written date cut to whole seconds; the minimum date when it is unreadable.
DateTime GetConvertIntDateTime(std::string_view dateTimeStr);
// The date of a timestamp as "2019.1.5" for `type` 1, else the empty text.
std::string GetShowTime(int64_t dateTime, int type);
std::string GetShowTime(std::string_view dateTimeStr, int type);
// The date of timestamp 0.
DateTime Now();

// The device's time in Unix milliseconds.
int64_t CurrentTimeMillis();
// Milliseconds of real time since the run began, background included, which no setting of the device's clock moves:
// for what is timed within a run.
int64_t RunMilliseconds();
// The device's local time as "yyyy-MM-dd HH:mm:ss fff".
std::string CurrentTime();
// Milliseconds since an earlier CurrentTimeMillis or CurrentTime.
double GetTimeSpan(double milliseconds);
double GetTimeSpan(std::string_view dateTimeStr);

}  // namespace GMTimeUtils

}  // namespace Tarvok

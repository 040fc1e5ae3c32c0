/*
 * Turns one answer from the time server into a clock for the rest of the run. The constructor
 * starts Fetch, which repeats through the Backoff until OnReply accepts a time. From then on the
 * clock is a fixed offset added to real time, and the server is not asked again. The static
 * helpers convert between timestamps and calendar dates.
 */
#include "game/online/GameTimer.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "game/common/GMDebug.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// What the time endpoint answers.
struct TimeMsg {
    struct ResponseMsg {
        struct Data {
            JsonValue value;  // a number, or its text: the "time" command, which shares the path, answers that
            TARVOK_FIELDS(value)
        } data;
        TARVOK_FIELDS(data)
    } responseMsg;
    TARVOK_FIELDS(responseMsg)
};

// 0 when the body holds no time.
int64_t SecondsIn(const std::string& body) {
    try {
        const JsonValue value = FromJson<TimeMsg>(body).responseMsg.data.value;
        // Text that is not a number counts as 0, which callers treat as no time.
        return value.IsString() ? ParseNumber<int64_t>(value.AsString()).value_or(0) : value.AsInteger();
    } catch (const std::runtime_error&) {
        return 0;
    }
}

// After the epoch and before the calendar ends, so that every reckoning with the time stays within its type.
bool IsOnTheCalendar(int64_t seconds) {
    // The round trip through DateTime rejects a number too large for the calendar, since it does
    // not come back unchanged.
    return seconds > 0 &&
           GameTimer::DateTime2Timestamp(GameTimer::Timestamp2DateTime(static_cast<double>(seconds))) == seconds;
}

}  // namespace

GameTimer& GameTimer::Instance() {
    return Run::Get<GameTimer>();
}

GameTimer::GameTimer() {
    Fetch();
}

void GameTimer::Fetch() {
    if (!Device::IsNetworkReachable()) return m_retries.Retry([this] { Fetch(); });
    Http::Current().Send(this, {.url = GameEntry::Config().TimeUrl, .body = std::nullopt},
                         [this](const HttpResponse& response) { OnReply(response); });
}

void GameTimer::OnReply(const HttpResponse& response) {
    const int64_t seconds = response.Succeeded() ? SecondsIn(response.body) : 0;
    // A failed request has given 0 by now, so it is retried here too, but without a warning.
    if (!IsOnTheCalendar(seconds)) {
        if (seconds != 0 && std::exchange(m_refusedSeconds, seconds) != seconds)
            GMDebug::LogWarning("The server's time of {} seconds is refused: it is not on the calendar.", seconds);
        return m_retries.Retry([this] { Fetch(); });
    }
    // Stores the server's time at real time zero. If 1000 arrives 20 s into the run, the offset is
    // 980, and at 50 s timestamp() gives 1030.
    mGameStartTimestamp = static_cast<double>(seconds) - Clock::RealTime();
    m_timeGot = true;
    GMDebug::Log("The server's time is known, {} s into the run.", Clock::RealTime());
}

double GameTimer::timestamp() const {
    return TimestampAt(Clock::RealTime());
}

double GameTimer::TimestampAt(double realTime) const {
    return mGameStartTimestamp + realTime;
}

DateTime GameTimer::Now() const {
    return Timestamp2DateTime(timestamp());
}

int64_t GameTimer::DateTime2Timestamp(DateTime dateTime) {
    return Saturate<int64_t>(dateTime.SecondsSince(mTimestampStartDateTime));
}

// 0 becomes 08:00 on 1 January 1970, so Unix seconds read as the clock of UTC+8.
DateTime GameTimer::Timestamp2DateTime(double seconds) {
    return mTimestampStartDateTime.AddSeconds(seconds);
}

bool GameTimer::IsSameDay(DateTime first, DateTime second, int hour) {
    // Hours before `hour` belong to the day before. With 5, 04:30 on 2 March counts as 1 March,
    // while 05:00 starts 2 March.
    const auto dayOf = [hour](DateTime time) { return time.Hour() < hour ? time.Date().AddDays(-1) : time.Date(); };
    return dayOf(first) == dayOf(second);
}

}  // namespace Tarvok

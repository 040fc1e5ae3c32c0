#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "game/online/Backoff.h"

namespace Tarvok {

struct HttpResponse;

// The server's clock: asked for on first use, and again until it answers, then kept running on real time.
class GameTimer : public Object {
public:
    // Timestamps are seconds since then.
    static inline const DateTime mTimestampStartDateTime{1970, 1, 1, 8};

    static GameTimer& Instance();
    GameTimer();

    bool timeGot() const { return m_timeGot; }
    // Until timeGot, only the seconds since the run began.
    double timestamp() const;
    DateTime Now() const;
    // When the run's real time stood at `realTime`; once timeGot, also for a moment before it came.
    double TimestampAt(double realTime) const;

    static int64_t DateTime2Timestamp(DateTime dateTime);
    static DateTime Timestamp2DateTime(double seconds);
    // Days begin at `hour` o'clock.
    static bool IsSameDay(DateTime first, DateTime second, int hour);

private:
    void Fetch();
    void OnReply(const HttpResponse& response);

    double mGameStartTimestamp = 0;
    bool m_timeGot = false;
    Backoff m_retries;
    int64_t m_refusedSeconds = 0;  // the last time refused, so that a server that keeps sending it is logged once
};

}  // namespace Tarvok

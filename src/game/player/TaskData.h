#pragma once

#include <cstdint>
#include <vector>

#include "game/player/Data.h"

namespace Tarvok {

// The saved progress of the sign-in, the daily tasks and the achievements. Times are seconds of the server clock.
class TaskData : public Data<TaskData> {
public:
    struct Daily {
        void Reset() { *this = {id}; }
        // Never, when its id has no row.
        bool IsClaimable() const;

        int32_t id = 0;
        int64_t count = 0;
        bool got = false;  // the reward was claimed
        TARVOK_FIELDS(id, count, got)
    };

    struct Achieve {
        bool IsClaimable() const { return achieveTimestamp != 0 && gotTimestamp == 0; }

        int32_t id = 0;
        int64_t count = 0;
        int64_t achieveTimestamp = 0;  // 0 until the goal is reached
        int64_t gotTimestamp = 0;      // 0 until the reward is claimed
        TARVOK_FIELDS(id, count, achieveTimestamp, gotTimestamp)
    };

    std::string_view name() const override { return "Task"; }

    // The record of a table row, appended when missing. Good until another is appended.
    Daily& DailyOf(int32_t id);
    void ClaimDaily(Daily& daily) {
        daily.got = true;
        Save();
    }
    // Day `day` is signed at `now`, in server seconds.
    void Sign(int day, int64_t now) {
        signProgress = day;
        signTimestamp = now;
        Save();
    }
    Achieve& AchieveOf(int32_t id);
    // Starts the daily tasks afresh, and saves, when the server day has changed. Needs the server time. A day that the
    // record begins in the future, as a clock put back leaves it, is today.
    void RefreshDay();
    bool IsSignedToday() const;
    bool HasClaimableDaily() const;
    bool HasClaimableAchieve() const;
    // Keeps this device's `dailyDateTime`.
    void CopyData(const TaskData& other);

    int64_t signTimestamp = 0;
    int32_t signProgress = 0;  // sign-in days claimed
    int64_t dailyDateTime = 0;
    std::vector<Daily> dailys;
    std::vector<Achieve> achieves;
    TARVOK_FIELDS(signTimestamp, signProgress, dailyDateTime, dailys, achieves)
};

}  // namespace Tarvok

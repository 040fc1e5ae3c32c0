#include "game/merge/OfflineIncome.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Run.h"
#include "framework/SettingComponent.h"
#include "game/common/GMDebug.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/TimeUtils.h"
#include "game/player/OwedData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// The share paid in each hour away; the last holds from then on.
constexpr std::array rewardRoi = {0.5f, 0.3f, 0.2f, 0.15f, 0.1f, 0.05f, 0.03f, 0.02f, 0.01f};
constexpr int kMinutesInHour = 60;
constexpr float kSecondsInMinute = 60;
// Time away up to this earns nothing.
constexpr int kUnpaidOfflineMinutes = 5;

// A time away that has ended, by the run's real time, on which the server's clock runs once it is known. It lasts
// until the board has its balls, as the game shows nothing before, or until the game leaves again. It earns at the rate
// the board had while the game was away, whatever the player does before the server's time comes.
struct TimeAway {
    std::optional<double> leftAt;  // none for the time away before the start, which runs from the stamp
    std::optional<double> returnedAt;
    std::optional<double> rate;  // gold a second; for the time before the start, that of the board it comes back to
};

struct Unmeasured {
    std::vector<TimeAway> timesAway;
    std::optional<double> leftAt;  // when the game last went to the background
    std::optional<double> leftRate;
    bool isForgotten = false;  // the player's records are wiped, and no time is seen until the next start
};

Unmeasured& Pending() {
    return Run::Get<Unmeasured>();
}

std::optional<double> BoardRate() {
    if (!SynthesisHelper::Instance().IsInitBallDataFnished()) return std::nullopt;
    return PlayerService::Instance().CurrentGoldIncome();
}

void EndTimesAway() {
    for (TimeAway& away : Pending().timesAway) {
        if (!away.returnedAt) away.returnedAt = Clock::RealTime();
        if (!away.rate) away.rate = BoardRate();
    }
}

std::string StoredStamp() {
    return GameEntry::Setting().GetString(Constant::DataKey::OfflineTime);
}

// The device's clock is the player's to set, so only the server's time is stamped; without it the stamp stays.
void WriteStamp() {
    if (TimeUtils::IsNetTime() && !Pending().isForgotten)
        GameEntry::Setting().SetString(Constant::DataKey::OfflineTime, std::to_string(TimeUtils::CurrentNetTimeLong()));
}

// A stamp that does not read counts as none, so that the stamp moves on.
int MinutesAway(const TimeAway& away) try {
    const DateTime returned = TimeUtils::NetTimeAt(away.returnedAt.value());
    DateTime left = returned;
    if (away.leftAt) {
        left = TimeUtils::NetTimeAt(*away.leftAt);
    } else {
        const std::string lastSeen = StoredStamp();
        if (lastSeen.empty()) return 0;
        left = TimeUtils::GetTime(lastSeen);
        TimeUtils::PullBack(left, returned);  // seen with the clock ahead: just now
    }
    return std::min(Saturate<int>(returned.SecondsSince(left) / 60), kMostOfflineMinutes);
} catch (const std::invalid_argument& error) {
    GMDebug::LogError("The time last seen does not read: {}", error.what());
    return 0;
}

}  // namespace

double OfflineGold(double goldPerSecond, int minutes) {
    double gold = 0;
    for (size_t hour = 0; minutes > 0; ++hour, minutes -= kMinutesInHour) {
        const float share = rewardRoi[std::min(hour, rewardRoi.size() - 1)];
        gold += goldPerSecond * (share * static_cast<float>(std::min(minutes, kMinutesInHour)) * kSecondsInMinute);
    }
    return gold;
}

namespace OfflineIncome {

void Return() {
    Unmeasured& pending = Pending();
    pending.timesAway.push_back(
        {std::exchange(pending.leftAt, std::nullopt), std::nullopt, std::exchange(pending.leftRate, std::nullopt)});
}

void Leave() {
    EndTimesAway();
    Pending().leftAt = Clock::RealTime();
    Pending().leftRate = BoardRate();
    Stamp();
}

// Each time away on its own, as it would be with the time known: a second one begins again at the highest share.
bool Measure() {
    Unmeasured& pending = Pending();
    if (pending.timesAway.empty() || !SynthesisHelper::Instance().IsInitBallDataFnished()) return false;
    EndTimesAway();
    if (!TimeUtils::IsNetTime()) return false;
    double gold = 0;
    for (const TimeAway& away : std::exchange(pending.timesAway, {}))
        if (const int minutes = MinutesAway(away); minutes > kUnpaidOfflineMinutes && away.rate.value_or(0) > 0)
            gold += OfflineGold(*away.rate, minutes);
    if (gold > 0) {
        OwedData& owed = OwedData::Instance();
        owed.OfflineGold += gold;
        owed.Save();
    }
    WriteStamp();
    return gold > 0;
}

void Stamp() {
    if (Pending().timesAway.empty() || StoredStamp().empty()) WriteStamp();
}

void Forget() {
    Pending() = {.isForgotten = true};
    GameEntry::Setting().RemoveKey(Constant::DataKey::OfflineTime);
}

double Owed() {
    return OwedData::Instance().OfflineGold;
}

double Pay(int multiple) {
    OwedData& owed = OwedData::Instance();
    const double gold = std::exchange(owed.OfflineGold, 0) * multiple;
    PlayerService::Instance().AddGold(gold);
    owed.Save();
    return gold;
}

}  // namespace OfflineIncome
}  // namespace Tarvok

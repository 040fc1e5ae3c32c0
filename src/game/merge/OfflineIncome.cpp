#include "game/merge/OfflineIncome.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/Math.h"
#include "framework/SettingComponent.h"
#include "game/common/GMDebug.h"
#include "game/framework_layer/DataNodeHelper.h"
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

std::string StoredStamp() {
    return GameEntry::Setting().GetString(Constant::DataKey::OfflineTime);
}

// The device's clock is the player's to set, so without server time there is no stamp.
void WriteStamp() {
    const std::string stamp = TimeUtils::IsNetTime() ? std::to_string(TimeUtils::CurrentNetTimeLong()) : "";
    GameEntry::Setting().SetString(Constant::DataKey::OfflineTime, stamp);
}

// A stamp that does not read counts as none, so that the tick and the pause that stamp go on.
int MinutesAway() try {
    const std::string lastSeen = StoredStamp();
    if (!TimeUtils::IsNetTime() || lastSeen.empty()) return 0;
    const DateTime now = TimeUtils::CurrentNetTime();
    DateTime seen = TimeUtils::GetTime(lastSeen);
    TimeUtils::PullBack(seen, now);  // seen with the clock ahead: just now
    const double seconds = now.SecondsSince(seen);
    return std::min(Saturate<int>(seconds / 60), kMostOfflineMinutes);
} catch (const std::invalid_argument& error) {
    GMDebug::LogError("The time last seen does not read: {}", error.what());
    return 0;
}

bool IsDue() {
    return DataNodeHelper::Instance().GetValue(Constant::DataKey::NeedOffLine, false);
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
    DataNodeHelper::Instance().SetValue(Constant::DataKey::NeedOffLine, true);
}

void Measure() {
    if (!IsDue() || !SynthesisHelper::Instance().IsInitBallDataFnished()) return;
    DataNodeHelper::Instance().SetValue(Constant::DataKey::NeedOffLine, false);
    const int minutes = MinutesAway();
    const double rate = PlayerService::Instance().CurrentGoldIncome();
    if (minutes > kUnpaidOfflineMinutes && rate > 0) {
        OwedData& owed = OwedData::Instance();
        owed.OfflineGold += OfflineGold(rate, minutes);
        owed.Save();
    }
    WriteStamp();
}

void Stamp() {
    Measure();
    if (!IsDue() || StoredStamp().empty()) WriteStamp();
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

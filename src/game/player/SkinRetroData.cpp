/*
 * Tracks whether the skin lottery runs and keeps its count of misses to the server day. RefreshDay
 * waits for the server's time and asks for the configuration when the record is stale;
 * OnGetConfigurationComplete then sets the state and stamps the day. SetMisses can run before the
 * day is settled, so m_unsettledMisses carries those spins across the change.
 */
#include "game/player/SkinRetroData.h"

#include <utility>

#include "engine/core/Strings.h"
#include "game/common/GMDebug.h"
#include "game/online/TimeUtils.h"
#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

bool IsConfigured() {
    return PlayerService::Instance().HasConfiguration(SkinRetroData::kConfigurationKey);
}

}  // namespace

void SkinRetroData::RefreshDay() {
    if (!TimeUtils::IsNetTime()) {
        // The flag keeps repeated calls from queuing a second callback.
        if (!std::exchange(m_awaitsTheTime, true)) TimeUtils::WhenKnown([] { Instance().RefreshDay(); });
        return;
    }
    if (GameEntry::Config().IsInSkinRetroEventTest) {
        m_timestamp = 0;
        EventState = LiveEventState::Running;
        return Save();
    }
    // A day begun with the clock ahead is today's, and keeps its misses.
    if (TimeUtils::PullBack(m_timestamp)) Save();
    if (IsOfToday()) m_unsettledMisses = 0;
    if (IsRunning() == IsConfigured() && IsOfToday()) return;
    PlayerService::Instance().RereshConfiguration(this, [this] { OnGetConfigurationComplete(); });
}

void SkinRetroData::OnGetConfigurationComplete() {
    EventState = IsConfigured() ? LiveEventState::Running : LiveEventState::Ended;
    TimeUtils::PullBack(m_timestamp);
    // The day is checked before the stamp below makes the record today's. With 5 misses saved and
    // 2 more made while the day was unsettled, GashaFailTimes goes from 7 to 2.
    if (!IsOfToday()) {
        GashaFailTimes = m_unsettledMisses;
        FirstShow = false;
    }
    m_unsettledMisses = 0;
    m_timestamp = TimeUtils::CurrentNetTimeLong();
    Save();
}

void SkinRetroData::SetMisses(int misses) {
    // `misses` is the new total, but a call counts as one unsettled miss, so call this after each
    // spin. A total of 0 is a win and clears both counts.
    if (misses == 0)
        m_unsettledMisses = 0;
    else if (!IsOfToday())
        m_unsettledMisses = SaturatingAdd(m_unsettledMisses, 1);
    GashaFailTimes = misses;
    Save();
}

bool SkinRetroData::IsOfToday() const {
    return TimeUtils::IsNetTime() && GMTimeUtils::IsStampedToday(m_timestamp);
}

std::vector<int> SkinRetroData::ConfiguredBallIds() {
    const std::string list = PlayerService::Instance().GetConfiguration(kConfigurationKey);
    if (list.empty()) return {};
    std::vector<int> ballIds;
    // Spaces are dropped first, so "3, x, 5" gives 3 and 5 if both have rows. Repeats stay.
    for (const std::string& part : Split(ReplaceAll(list, " ", ""), ',')) {
        const std::optional<int> id = ParseNumber<int>(part);
        if (!id)
            GMDebug::LogError("无法将{0}解析成int格式", part);
        else if (!CommonDao::Instance().GetBallInfo(*id))
            GMDebug::LogError("The skin lottery offers ball {}, which does not exist.", *id);
        else
            ballIds.push_back(*id);
    }
    return ballIds;
}

}  // namespace Tarvok

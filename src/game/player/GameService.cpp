/*
 * Keeps the number of endless plays and the start of the refill clock in GMDictionaryData, which
 * saves them on change. CalculationEndlessCount changes the number and may start the clock;
 * CalculationEndlessTime measures the clock and has to be called again and again, as each call
 * grants at most one play.
 */
#include "game/player/GameService.h"

#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/player/Amounts.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/NumberText.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// Device milliseconds at which the refill clock started, or kStopped.
constexpr const char* kRefillClockKey = "EndlessCountTime";
constexpr int64_t kStopped = 0;
constexpr int kFullPlays = 3;

// In seconds. Without an A/B value there are no refills.
int RefillInterval() {
    return NumberOr(GameEntry::SDK().GetABValue("ui_endless_test"), 0);
}

int PlaysLeft() {
    return GMDictionaryData::Instance().GetInt(Constant::DataKey::EndlessPlayables, 0);
}

int64_t RefillClock() {
    return GMDictionaryData::Instance().GetLong(kRefillClockKey, kStopped);
}

void SetRefillClock(int64_t milliseconds) {
    // SetValue has no 64-bit overload, so the time goes in as text, which GetLong reads back.
    GMDictionaryData::Instance().SetValue(kRefillClockKey, std::to_string(milliseconds));
}

}  // namespace

void GameService::InitData() {
    m_EndlessCountTime = RefillInterval();
}

std::string GameService::GetModeName(GameMode mode) const {
    switch (mode) {
        case GameMode::Survival:
        case GameMode::Prize: return "SurvivalGame";
        case GameMode::Time: return "TimeGame";
        case GameMode::Hard: return "HardGame";
    }
    return {};
}

void GameService::CalculationEndlessCount(int count) {
    const int plays = std::max(0, SaturatingAdd(PlaysLeft(), count));
    GMDictionaryData::Instance().SetValue(Constant::DataKey::EndlessPlayables, plays);
    // A clock that is already running is left alone, so taking another play does not put off the
    // refill under way.
    if (RefillInterval() <= 0 || RefillClock() != kStopped || plays >= GameEntry::Config().EndlessCount) return;
    SetRefillClock(GMTimeUtils::CurrentTimeMillis());
}

void GameService::CalculationEndlessTime(const std::function<void(EndlessRefill, int)>& callback) {
    const int interval = RefillInterval();
    if (interval < 1 || PlaysLeft() >= kFullPlays) return;
    const int64_t now = GMTimeUtils::CurrentTimeMillis();
    // One started with the clock ahead starts now.
    int64_t started = RefillClock();
    // `started` is a local copy, so a corrected start must also be stored; the next line reads it
    // from the store again.
    if (started == kStopped || TimeUtils::PullBack(started, now)) SetRefillClock(now);
    const double elapsed = std::floor(GMTimeUtils::GetTimeSpan(static_cast<double>(RefillClock())) / 1000);
    if (elapsed < 1) return;

    // With an interval of 600, 250 seconds elapsed leave 350 to report, while 700 give -100 and a
    // play is due.
    m_EndlessCountTime = Saturate<int>(interval - elapsed);
    if (m_EndlessCountTime > 0) return callback(EndlessRefill::Counting, m_EndlessCountTime);
    // The clock restarts from now, so time beyond the interval is not carried over: 1500 seconds
    // at an interval of 600 give one play.
    SetRefillClock(now);
    m_EndlessCountTime = interval;
    CalculationEndlessCount(1);
    callback(PlaysLeft() == kFullPlays ? EndlessRefill::Full : EndlessRefill::Refilled, interval);
}

// Unless this follows a Full report, the old start stays, and CalculationEndlessCount will not
// start a new clock when a play is next taken.
void GameService::StopRefillClock() {
    SetRefillClock(kStopped);
}

}  // namespace Tarvok

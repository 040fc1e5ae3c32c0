/*
 * Brings the player's record up at the start of a run, saves it, repairs it, and queues short
 * texts for later pick-up. InitData loads the record first, converts an old layout next, and only
 * then sets up skills and sends the server requests, whose replies come later. MendUserData
 * changes the record in memory only; SaveUserData is what writes it.
 */
#include "engine/core/Timer.h"
#include "engine/platform/Preferences.h"
#include "game/common/GMNotification.h"
#include "game/online/GameTimer.h"
#include "game/online/SDKComponent.h"
#include "game/player/CommonDao.h"
#include "game/player/DataAccessManager.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// Time for the server clock to answer.
constexpr float kUfoCheckDelay = 2;

}  // namespace

void PlayerService::InitData() {
    using DataAccessManager::kOldLayout;
    m_userData = DataAccessManager::GetData<GMUserData>(Constant::DataKey::UsetData);
    // A store without a version counts as the old layout, since that is the default given here.
    if (Preferences().GetInt(Constant::DataKey::DataVersion, kOldLayout) == kOldLayout) ConvertOldLayout();
    if (m_userData.Level == 0) GameEntry::SDK().SetUserLevel(0);
    resetSkillData();
    GameTimer::Instance();  // starts asking for the time, which the check needs
    Timer::After(this, kUfoCheckDelay, [this] { CheckUfoSkill(); });
    initSwitchs();
    initConfiguration(false);
    SendTimeRequeset();
}

// Once a user id is confirmed, it goes into a copy that is saved, and the record in memory keeps
// the id it had.
void PlayerService::SaveUserData() const {
    if (!m_confirmedUserId) return DataAccessManager::SaveData(Constant::DataKey::UsetData, m_userData);
    GMUserData saved = m_userData;
    saved.UserId = *m_confirmedUserId;
    DataAccessManager::SaveData(Constant::DataKey::UsetData, saved);
}

// Lower bounds come first, then the checks against the ball and level tables. A Gold of -5 becomes
// 0 and a GameLevel of 0 becomes 1, while values already in range stay as they are.
void PlayerService::MendUserData() {
    const auto isBall = [](int32_t id) { return CommonDao::Instance().GetBallInfo(id) != nullptr; };
    const auto raise = [](auto& number, int least) { number = number < least ? least : number; };
    GMUserData& record = m_userData;
    raise(record.TotalGold, 0);
    raise(record.Gold, 0);
    raise(record.Diamond, 0);
    raise(record.Level, 0);
    raise(record.Experience, 0);
    raise(record.GameLevel, 1);
    raise(record.HardGameLevel, 1);
    raise(record.BallLevel, 1);
    // The cap applies only when the record's ball is not known, and a BallLevel below BallCount is
    // left alone.
    if (!isBall(record.BallID())) record.BallLevel = std::min(record.BallLevel, GameEntry::Config().BallCount);
    if (!isBall(record.CurrentBallId)) record.CurrentBallId = 0;
    // An old layout makes the level that of the highest ball, which can lie beyond the last level.
    if (const std::optional<int> highest = CommonDao::Instance().GetHighestPlayerLevel())
        record.Level = std::min(record.Level, *highest);
}

void PlayerService::Notify(const char* key) const {
    GMNotification::Instance().Push(this, Constant::Notification::EventId_Home, key);
}

void PlayerService::AddPushNotification(const std::string& key, std::string value) {
    m_pushNotification[key].push_back(std::move(value));
}

// Hands out the oldest text and removes it. An empty string means that nothing waits under the
// key, so an empty text that was queued can't be told from none.
std::string PlayerService::GetPushNotification(const std::string& key) {
    std::deque<std::string>& notes = m_pushNotification[key];
    if (notes.empty()) return {};
    std::string oldest = std::move(notes.front());
    notes.pop_front();
    return oldest;
}

}  // namespace Tarvok

/*
 * Keeps the player's level, stages, scores, balls and skins in m_userData, saves them after a
 * change and reports results to the SDK's leaderboards. AddExperience leads to LevelUp, which from
 * a certain level on pays the reward through Celebrate and notes it in m_heldLevelRewards. The
 * shown balances leave that reward out until ShowLevelupReward takes it from there. The row for
 * the next level is cached in m_levelupInfo and has to be fetched again whenever the level
 * changes.
 */
#include <algorithm>
#include <utility>

#include "game/common/MathUtils.h"
#include "game/common/UiManager.h"
#include "game/online/SDKComponent.h"
#include "game/player/Amounts.h"
#include "game/player/BoardSignals.h"
#include "game/player/CommonDao.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GridDataList.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// The levels before it come during the tutorial, which a dialog would interrupt.
constexpr int kFirstCelebratedLevel = 3;
constexpr const char* kHardStageLeaderboard = "HardStage";

PlayerService::Gain RewardOf(const DRPlayerLevelupInfo& row, int times) {
    // The diamonds are widened to 64 bits before they are multiplied, so the product does not
    // overflow an int.
    return {Finite(MathUtils::ScientificNotation(row.RewardGold) * times), int64_t{row.RewardDiamond} * times};
}

const char* ScoreLeaderboard(GameMode mode) {
    if (mode == GameMode::Time) return Constant::Leaderboard::InfiniteScore;
    // Modes other than Time and Hard share the general best-score board.
    return mode == GameMode::Hard ? Constant::Leaderboard::HardScore : Constant::Leaderboard::BestScore;
}

}  // namespace

void PlayerService::AddExperience(int value, bool isRest) {
    // With isRest the value replaces the experience instead of being added to it.
    m_userData.Experience = isRest ? value : SaturatingAdd(m_userData.Experience, value);
    const DRPlayerLevelupInfo* next = GetLevelupInfo();
    // No row means there is no further level, and experience just piles up. One call raises the
    // level once at most, and LevelUp drops the surplus: with 90 of 100, a gain of 50 gives one
    // level and 0 experience.
    if (next && m_userData.Experience >= next->TargerExp) LevelUp();
    SaveUserData();
    Notify(Constant::Notification::UpdateExperience);
}

void PlayerService::LevelUp() {
    m_userData.Experience = 0;
    const int level = ++m_userData.Level;
    // Has to follow the increment. The cached row would otherwise still hold the target just met,
    // and the next gain would be measured against it.
    GetLevelupInfo(true);
    // Levels 1 and 2 skip Celebrate, and with it both the reward and the dialog.
    if (level >= kFirstCelebratedLevel) Celebrate(level);
    GameEntry::SDK().SetUserLevel(level);
    GameEntry::SDK().ReportScore(level, Constant::Leaderboard::BestLevel);
}

// The reward is paid in the frame that saves the level, and the dialog that opens later shows it. Each level has a
// dialog of its own, which opens once those of the levels before it are closed.
void PlayerService::Celebrate(int level) {
    if (const DRPlayerLevelupInfo* row = CommonDao::Instance().GetPlayerLevelupInfo(level)) {
        const Gain reward = RewardOf(*row, 1);
        // Held before it is paid, so that the counters do not show the reward ahead of the dialog.
        m_heldLevelRewards[level] = reward;
        if (reward.gold != 0) ChangeGold(reward.gold);
        if (reward.diamonds != 0) ChangeDiamond(reward.diamonds);
    }
    UiManager::Instance().ShowPlayerLevelupDialog();
}

std::optional<int> PlayerService::CelebratedLevel() const {
    // The map is in level order, so its first entry is the lowest level still waiting, which
    // matches the order of the dialogs.
    if (m_heldLevelRewards.empty()) return std::nullopt;
    return m_heldLevelRewards.begin()->first;
}

PlayerService::Gain PlayerService::ShowLevelupReward(int level, int times) {
    // Taking the entry out makes a second call for the same level return an empty gain and pay
    // nothing. It also lets the notification from ShowGain find the reward in the shown balance.
    const auto held = m_heldLevelRewards.extract(level);
    if (!held) return {};
    Gain shown = held.mapped();
    const DRPlayerLevelupInfo* row = CommonDao::Instance().GetPlayerLevelupInfo(level);
    if (row && times > 1) {
        // The first share was paid in Celebrate, so just the rest is due. A reward of 200 gold
        // with times 3 pays 400 now and shows 600.
        const Gain more = RewardOf(*row, times - 1);
        if (more.gold != 0) ChangeGold(more.gold);
        if (more.diamonds != 0) ChangeDiamond(more.diamonds);
        shown = {Finite(shown.gold + more.gold), SaturatingAdd(shown.diamonds, more.diamonds)};
    }
    ShowGain(shown);
    return shown;
}

const DRPlayerLevelupInfo* PlayerService::GetLevelupInfo(bool isRest) {
    // At the highest level the lookup gives null, which is not remembered as an answer, so the
    // next call asks again.
    if (isRest || !m_levelupInfo)
        m_levelupInfo = CommonDao::Instance().GetPlayerLevelupInfo(SaturatingAdd(m_userData.Level, 1));
    return m_levelupInfo;
}

void PlayerService::SetBallLevel(int ballId) {
    // A ball that is not higher than the best so far changes nothing, so the dialog, the new cell
    // and the report come once per advance.
    if (ballId <= m_userData.BallID()) return;
    m_userData.BallLevel = ballId + 1;
    UiManager::Instance().ShowGetBallLayer(std::to_string(ballId));
    // One call opens one cell at most, even when the ball level jumps by several. If no cell could
    // be opened, the board is not signalled.
    if (GridDataList::Instance().OpenCell()) BoardSignals::Instance().CellOpened.Emit();
    SaveUserData();
    ReportBallCount();
    GameEntry::SDK().OnEvent(AnalyticsEvent::BallLevelReached + m_userData.BallLevel);
}

void PlayerService::SetCurrentBallId(int ballId) {
    m_userData.CurrentBallId = ballId;
    SaveUserData();
}

bool PlayerService::HasSkin(int ballId) const {
    return std::ranges::find(m_userData.ExtraBallSkin, ballId) != m_userData.ExtraBallSkin.end();
}

void PlayerService::GetSkin(int ballId) {
    if (HasSkin(ballId)) return;
    m_userData.ExtraBallSkin.push_back(ballId);
    ReportBallCount();
    SaveUserData();
}

void PlayerService::ReportBallCount() const {
    // Skins and ball level are added together: 2 skins and ball level 5 report 7.
    GameEntry::SDK().ReportScore(std::ssize(m_userData.ExtraBallSkin) + m_userData.BallLevel,
                                 Constant::Leaderboard::BallCount);
}

int PlayerService::GetResurgenceCount() const {
    // The key-value store is what counts here, and the field in the record is a copy of it. A
    // negative stored count reads as 0.
    return std::max(GMDictionaryData::Instance().GetInt(Constant::DataKey::ResurgenceCount, 0), 0);
}

void PlayerService::SetResurgenceCount(int value, bool reset) {
    GMDictionaryData::Instance().SetValue(Constant::DataKey::ResurgenceCount, value, !reset);
    // A reset leaves the record to the caller. Merge relies on this, as its record already holds
    // the count and is saved right after.
    if (reset) return;
    // Read back rather than copied from the argument, so the record gets the stored result, cut
    // off at 0.
    m_userData.ResurgenceCount = GetResurgenceCount();
    SaveUserData();
}

int PlayerService::GetGameLevel(GameMode mode) const {
    return mode == GameMode::Hard ? m_userData.HardGameLevel : m_userData.GameLevel;
}

void PlayerService::SetGameLevel(int value, GameMode mode, bool isAdd) {
    const bool isHard = mode == GameMode::Hard;
    // A reference, so that the change below lands in the record itself. Modes other than Hard
    // share one stage counter.
    int32_t& stage = isHard ? m_userData.HardGameLevel : m_userData.GameLevel;
    stage = isAdd ? SaturatingAdd(stage, value) : value;
    GameEntry::SDK().ReportScore(stage, isHard ? kHardStageLeaderboard : Constant::Leaderboard::BestStage);
    SaveUserData();
}

void PlayerService::SetCurScore(int64_t score, GameMode mode) {
    m_userData.SetScore(score, mode);
    SaveUserData();
}

void PlayerService::SetBestScore(int64_t maxScore, GameMode mode) {
    m_userData.SetBestScore(maxScore, mode);
    SaveUserData();
    GameEntry::SDK().ReportScore(maxScore, ScoreLeaderboard(mode));
}

void PlayerService::CheckBestScore() {
    // The flag is set before the request goes out, so the check runs once whatever comes of the
    // sign-in.
    if (std::exchange(m_isCheckMyScore, true)) return;
    GameEntry::SDK().LocalUserAuthenticate(this, [this] {
        for (const GameMode mode : {GameMode::Survival, GameMode::Time, GameMode::Hard}) {
            GameEntry::SDK().GetMyScore(this, ScoreLeaderboard(mode), [this, mode](int64_t score) {
                // The leaderboard can raise the local best score but not lower it. An equal score
                // is skipped, which saves a needless write and report.
                if (score > GetBestScore(mode)) SetBestScore(score, mode);
            });
        }
        ReportBallCount();
    });
}

}  // namespace Tarvok

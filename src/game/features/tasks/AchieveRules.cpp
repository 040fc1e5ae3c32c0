/*
 * Ranks achievements for the list and tells which of them are locked, from the player's records
 * and the table. A band for the record's state gives the rough order and the id settles it within
 * a band. Chain locks affect both results, while mode locks affect only IsAchieveLocked.
 */
#include "game/features/tasks/AchieveRules.h"

#include "framework/data_table/DataTableComponent.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskData.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

constexpr int32_t kFirstAchieveId = 1;

// The id is subtracted from its band: id 12 gives 99988 when claimable, 9988 started, 988 not
// started, 88 chain-locked and -13 claimed. The narrowest gap, between the last two bands, keeps
// its order while ids differ by at most 100.
constexpr int kClaimableBand = 100'000;
constexpr int kStartedBand = 10'000;
constexpr int kUnstartedBand = 1000;
constexpr int kChainLockedBand = 100;
constexpr int kClaimedBand = -1;

const DRAchieve* RowOf(int32_t id) {
    return GameEntry::DataTable().GetDataRow<DRAchieve>(id);
}

bool IsChainLocked(int32_t id) {
    // A chain is a run of consecutive ids with the same task type, so a change of type starts a
    // new one.
    const DRAchieve* before = id > kFirstAchieveId ? RowOf(id - 1) : nullptr;
    return before && before->TaskType == RowOf(id)->TaskType &&
           TaskData::Instance().AchieveOf(before->Id).achieveTimestamp == 0;
}

bool IsModeLocked(TaskType taskType) {
    const int stage = PlayerService::Instance().GetGameLevel(GameMode::Survival);
    switch (taskType) {
        case TaskType::PlayEndless:
        case TaskType::EndlessHighScore:
        // A stage equal to the limit is still locked; the mode opens one stage later.
        case TaskType::EndlessTotalScore: return stage <= GameEntry::Config().EndlessLevelLimit;
        case TaskType::PassHardStage:
        case TaskType::HardHighScore: return stage <= GameEntry::Config().HardModeLimit;
        default: return false;
    }
}

int BandOf(int32_t id) {
    const TaskData::Achieve achieve = TaskData::Instance().AchieveOf(id);
    if (achieve.gotTimestamp != 0) return kClaimedBand;
    if (achieve.achieveTimestamp != 0) return kClaimableBand;
    if (achieve.count > 0) return kStartedBand;
    return achieve.count == 0 && IsChainLocked(id) ? kChainLockedBand : kUnstartedBand;
}

}  // namespace

int AchieveComparer::GetPriority(int32_t achieveId) {
    return BandOf(achieveId) - achieveId;
}

int AchieveComparer::Compare(int32_t x, int32_t y) {
    return GetPriority(y) - GetPriority(x);
}

bool IsAchieveLocked(int32_t achieveId) {
    if (achieveId <= kFirstAchieveId || TaskData::Instance().AchieveOf(achieveId).count != 0) return false;
    return IsChainLocked(achieveId) || IsModeLocked(TaskType{RowOf(achieveId)->TaskType});
}

}  // namespace Tarvok

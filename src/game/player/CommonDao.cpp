/*
 * Looks up rows of the game's data tables by id for the player code. The methods hold no state and
 * pass on the table component's pointers, so callers must test for null before use.
 * GetHighestPlayerLevel instead scans its whole table.
 */
#include "game/player/CommonDao.h"

#include <algorithm>

#include "framework/data_table/DataTableComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

const DRBall* CommonDao::GetBallInfo(int infoId) const {
    return GameEntry::DataTable().GetDataRow<DRBall>(infoId);
}

const DRDropInfo* CommonDao::GetDropInfo(int infoId) const {
    return GameEntry::DataTable().GetDataRow<DRDropInfo>(infoId);
}

const DRSkillInfo* CommonDao::GetSkillInfo(int infoId) const {
    return GameEntry::DataTable().GetDataRow<DRSkillInfo>(infoId);
}

const DRPlayerLevelupInfo* CommonDao::GetPlayerLevelupInfo(int level) const {
    return GameEntry::DataTable().GetDataRow<DRPlayerLevelupInfo>(level);
}

std::optional<int> CommonDao::GetHighestPlayerLevel() const {
    const DataTable<DRPlayerLevelupInfo>* table = GameEntry::DataTable().GetDataTable<DRPlayerLevelupInfo>();
    if (!table) return std::nullopt;
    std::optional<int> highest;
    for (const DRPlayerLevelupInfo* row : table->GetAllDataRows())
        highest = std::max(highest.value_or(row->Id), row->Id);
    return highest;
}

const DRAdDesInfo* CommonDao::GetDRAdDesInfo(int aId) const {
    return GameEntry::DataTable().GetDataRow<DRAdDesInfo>(aId);
}

}  // namespace Tarvok

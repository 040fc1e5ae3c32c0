#pragma once

#include <optional>

#include "game/framework_layer/Singletons.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {

// Table rows by id; null when the table is not loaded or has no such row.
class CommonDao : public TKInstance<CommonDao> {
public:
    const DRBall* GetBallInfo(int infoId) const;
    const DRDropInfo* GetDropInfo(int infoId) const;
    const DRSkillInfo* GetSkillInfo(int infoId) const;
    const DRPlayerLevelupInfo* GetPlayerLevelupInfo(int level) const;
    // The last level that the level-up table leads to; none when it has no rows.
    std::optional<int> GetHighestPlayerLevel() const;
    const DRAdDesInfo* GetDRAdDesInfo(int aId) const;
};

}  // namespace Tarvok

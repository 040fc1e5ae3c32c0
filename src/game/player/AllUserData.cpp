/*
 * Reads the server's copy of the player's stores and decides whether it can be played on. Read
 * tolerates members of the wrong kind and logs them; FindFault then looks for values that are
 * readable but unusable. It checks the user record first and the board second, and returns the
 * first fault as text. The other stores are not examined.
 */
#include "game/player/AllUserData.h"

#include <fmt/core.h>

#include <tuple>

#include "game/common/GMDebug.h"
#include "game/player/Amounts.h"
#include "game/player/CommonDao.h"
#include "game/player/LoadedStore.h"

namespace Tarvok {
namespace {

using Fault = std::optional<std::string>;

Fault FaultInBalls(const std::vector<int32_t>& ballIds) {
    for (const int32_t id : ballIds)
        if (!CommonDao::Instance().GetBallInfo(id)) return fmt::format("there is no ball {}", id);
    return std::nullopt;
}

Fault FaultInAmounts(const GMUserData& record) {
    const std::tuple<const char*, double, double> amounts[] = {
        {"gold", record.Gold, kMostGold},
        {"total gold", record.TotalGold, kMostGold},
        {"diamonds", static_cast<double>(record.Diamond), kMostDiamonds},
        {"level", record.Level, INT32_MAX},
        {"experience", record.Experience, INT32_MAX},
        {"revive props", record.ResurgenceCount, INT32_MAX},
    };
    for (const auto& [name, amount, most] : amounts)
        if (Fault fault = AmountFault(amount, most)) return fmt::format("the {}: {}", name, *fault);
    return std::nullopt;
}

Fault FaultIn(const GMUserData& record) {
    if (Fault fault = FaultInAmounts(record)) return fault;
    // Stages and the ball level count from 1, so 0 is refused here although the amounts above
    // accept it.
    if (record.GameLevel < 1 || record.HardGameLevel < 1) return "a stage is below 1";
    if (record.BallLevel < 1) return "the ball level is below 1";
    if (Fault fault = FaultInBalls({record.BallID(), record.CurrentBallId})) return fault;
    return FaultInBalls(record.ExtraBallSkin);
}

Fault FaultIn(const GridDataList& grid) {
    // Repeated ids are dropped before counting, so duplicates cannot help a board reach the fewest
    // cells.
    const std::vector<GridData> cells = WithoutRepeatedIds(grid.Cells());
    if (cells.size() < GridDataList::kFewestCells || cells.size() > GridDataList::kMostCells)
        return fmt::format("the board has {} cells", cells.size());
    std::vector<int32_t> ballIds;
    for (const GridData& cell : cells) {
        // The ids are distinct by now, so keeping each within 1 to the cell count proves that they
        // run without a gap. Among three cells numbered 1, 2 and 4, the 4 exceeds 3 and is
        // refused.
        if (cell.ID < 1 || cell.ID > std::ssize(cells)) return fmt::format("the board has a cell {}", cell.ID);
        // An empty cell has no ball to look up, so its marker must stay out of the table check.
        if (cell.BallId != GridData::kNoBall) ballIds.push_back(cell.BallId);
    }
    return FaultInBalls(ballIds);
}

}  // namespace

void Read(const Source& source, AllUserData& copy) {
    std::vector<std::string> misread;
    Source forgiving = source;
    // The collector is attached to a local copy of the source, so the caller's source never points
    // at this function's vector after it returns.
    forgiving.misread = &misread;
    ReadRecord(forgiving, copy);
    if (!misread.empty())
        GMDebug::LogWarning("Members of the wrong kind in the server's copy take their defaults: {}",
                            JoinPlaces(misread));
}

Fault AllUserData::FindFault() const {
    if (dataType == kNothingHeld) return std::nullopt;
    // An absent store is no fault; only what was sent is judged.
    if (Fault fault = mUserData ? FaultIn(*mUserData) : std::nullopt) return fault;
    return mGridDataList ? FaultIn(*mGridDataList) : std::nullopt;
}

}  // namespace Tarvok

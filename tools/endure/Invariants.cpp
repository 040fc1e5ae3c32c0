/*
 * Reads the state of the running game through its singletons and compares records that must agree,
 * giving a message for the first mismatch found or an empty string. The balances are each tested
 * alone, while the board is held against its saved text, its stored ball numbers and the income
 * that the player is credited with. The check at rest is stricter, since it compares totals that
 * may differ while a ball is being moved.
 */
#include "endure/Invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/platform/Preferences.h"
#include "framework/entity/EntityComponent.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/GridDataList.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok::Invariants {
namespace {

// Two sums of the same outputs, of up to a cell each, differ by no more than one rounding a cell.
bool WithinRounding(double first, double second) {
    // The margin grows with the sums: at 1e6 and with 20 cells it would be 20 * 2.2e-16 * 1e6,
    // about 4.4e-9. Two zeros pass because the comparison includes equality, and a NaN on either
    // side fails it.
    constexpr double kUlps = GridDataList::kMostCells;
    const double larger = std::max(std::abs(first), std::abs(second));
    return std::abs(first - second) <= kUlps * std::numeric_limits<double>::epsilon() * larger;
}

// As the next run would read it, so that a document spelled otherwise than the game writes it still counts as saved.
std::optional<std::string> SavedBoard() {
    // A board that cannot be parsed becomes nullopt, which equals no string, so CheckBoard reports
    // it as not saved.
    try {
        return ToJson(FromJson<GridDataList>(Preferences().GetString(Constant::DataKey::GridDataList)));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::string CheckBalances() {
    const PlayerService& player = PlayerService::Instance();
    const GMUserData& record = PlayerService::Instance().UserData();
    // Whole and fractional balances are all held as double, so that one test serves them all.
    const std::pair<const char*, double> balances[] = {
        {"gold", record.Gold},
        {"total gold", record.TotalGold},
        {"diamonds", record.Diamond},
        {"experience", record.Experience},
        {"revive props", player.GetResurgenceCount()},
        {"income", player.CurrentGoldIncome()},
        {"income multiplier", player.GetSkillProperty(SkillID::INCOME)},
    };
    // NaN < 0 is false, so the sign test alone would let NaN through.
    for (const auto& [name, amount] : balances)
        if (!std::isfinite(amount) || amount < 0) return fmt::format("{}: {}", name, amount);
    return {};
}

std::string CheckBoard() {
    const SynthesisHelper& board = SynthesisHelper::Instance();
    // Until the balls are set up there is nothing to compare, and that counts as sound.
    if (!board.IsInitBallDataFnished()) return {};
    if (SavedBoard() != ToJson(GridDataList::Instance())) return "the board has changed and is not saved";

    double income = 0;
    for (const UICellEntity* cell : board.Cells()) {
        const UIBallEntity* ball = cell->BallEntity();
        // The income takes in every ball that a cell holds, even one whose number is not compared
        // below.
        if (ball) income += ball->Output();
        // A cell that still expects its ball may differ from what is stored, so only a settled one
        // is compared.
        if (ball && cell->IsTouchSelected() && !cell->IsExpecting() && ball->BallId() != cell->StoredBallId())
            return fmt::format("cell {} shows ball {} and stores {}", cell->CellTag(), ball->BallId(),
                               cell->StoredBallId());
    }
    const double counted = PlayerService::Instance().CurrentGoldIncome();
    if (WithinRounding(counted, income)) return {};
    return fmt::format("the income is {}, and the balls earn {}", counted, income);
}

std::string CheckBoardAtRest() {
    const std::vector<UICellEntity*> cells = SynthesisHelper::Instance().Cells();
    if (std::ssize(cells) != GridDataList::Instance().GetCount())
        return fmt::format("{} cells show and {} are stored", cells.size(), GridDataList::Instance().GetCount());
    // At rest a cell is either free or holds its ball; one that is neither was reserved and never
    // filled.
    for (const UICellEntity* cell : cells)
        if (!cell->IsFree() && !cell->IsTouchSelected()) return fmt::format("cell {} is stuck", cell->CellTag());

    // A ball left without a cell shows up as a surplus: 5 loaded entities against 4 selected cells
    // is reported.
    const size_t placed = std::ranges::count_if(cells, &UICellEntity::IsTouchSelected);
    const size_t shown = GameEntry::Entity().GetAllLoadedEntities("UIBallEntity").size();
    return placed == shown ? "" : fmt::format("{} balls show and {} are in cells", shown, placed);
}

}  // namespace Tarvok::Invariants

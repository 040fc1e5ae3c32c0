/*
 * Keeps a saved list of numbered prizes, beside a set of the numbers that this run has already
 * met. Owe adds to both, Settle removes from the saved list alone, and LeftOver returns the saved
 * prizes that the set lacks.
 */
#include "game/features/OwedPrizes.h"

#include <set>

#include "engine/core/Run.h"
#include "game/player/OwedData.h"

namespace Tarvok::OwedPrizes {
namespace {

// The prizes of this run, which its own pop-ups grant.
struct Known {
    std::set<int> ids;
};

OwedData::Prize Saved(int id, const PrizeInfo& prize) {
    return {.Id = id,
            .PrizeType = static_cast<int32_t>(prize.PrizeType),
            .PrizeId = prize.PrizeId,
            .PrizeCount = prize.PrizeCount,
            .MainText = prize.MainText,
            .FastGet = prize.FastGet,
            .AdGetDouble = prize.AdGetDouble};
}

PrizeInfo Shown(const OwedData::Prize& prize) {
    return {.PrizeType = static_cast<PrizeKind>(prize.PrizeType),
            .PrizeId = prize.PrizeId,
            .PrizeCount = prize.PrizeCount,
            .MainText = prize.MainText,
            .FastGet = prize.FastGet,
            .AdGetDouble = prize.AdGetDouble};
}

}  // namespace

int Owe(const PrizeInfo& prize) {
    OwedData& owed = OwedData::Instance();
    // A counter below 1 starts at 1, because Settle takes 0 for no prize.
    const int id = std::max(owed.NextId, 1);
    owed.NextId = id == INT32_MAX ? 1 : id + 1;
    owed.Prizes.push_back(Saved(id, prize));
    owed.Save();
    // Without this, LeftOver would also return a prize that a pop-up of this run is about to
    // grant.
    Run::Get<Known>().ids.insert(id);
    return id;
}

void Settle(int id) {
    if (id == 0) return;
    OwedData& owed = OwedData::Instance();
    if (std::erase_if(owed.Prizes, [id](const OwedData::Prize& prize) { return prize.Id == id; }) > 0) owed.Save();
}

std::vector<std::pair<int, PrizeInfo>> LeftOver() {
    std::set<int>& known = Run::Get<Known>().ids;
    std::vector<std::pair<int, PrizeInfo>> left;
    // The insert succeeds once for each number, so a second call does not return the same prize
    // again.
    for (const OwedData::Prize& prize : OwedData::Instance().Prizes)
        if (known.insert(prize.Id).second) left.emplace_back(prize.Id, Shown(prize));
    return left;
}

}  // namespace Tarvok::OwedPrizes

#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Timer.h"
#include "game/common/WeightRandomUtility.h"

namespace Tarvok {

class GashapoEntity;
struct DRGashapon;
struct DRWeightRandomItem;

// Runs the capsule machine: takes the payment, plays the machine and then the egg, and grants a prize.
class GashaponView : public Object {
public:
    explicit GashaponView(GashapoEntity* entity);

    // Back to the machine, with its next pair of animations.
    void Refresh();
    void OnOpen() { Refresh(); }
    // Abandons a running draw.
    void OnClose() { mMachineTimer.Cancel(); }
    // Shows and grants the prize of a draw that was paid for in a run that ended before it was drawn.
    void GrantOwedDraw();

    // An index, with a chance in proportion to the item's weight. Without any weight it is the last, or 0.
    template <class Item, class Weight>
    static int Random(const std::vector<Item>& list, Weight func) {
        const int index = WeightRandomUtility::WeightRandom(list, func);
        return index >= 0 ? index : std::max(static_cast<int>(list.size()) - 1, 0);
    }

private:
    using Skins = std::vector<const DRWeightRandomItem*>;

    void Daimond();
    void Ad();
    void AdSuccess();
    void RewardGet() { Refresh(); }
    void GashaponBack();

    // The steps of a draw.
    void Machine();
    void Egg();
    void Reward();
    void Schedule(void (GashaponView::*step)());
    static void OweDraw(bool isOwed);

    void ShowPrize(const DRGashapon& prize);
    void Grant(const DRGashapon& prize, const Skins& skins);
    void GrantSkin(const Skins& skins);
    void ShowCount(int count);

    Ref<GashapoEntity> mEntity;
    Timer mMachineTimer;
    const DRGashapon* mCurrent = nullptr;  // the prize on show
    int mCurIndex = -1;
};

}  // namespace Tarvok

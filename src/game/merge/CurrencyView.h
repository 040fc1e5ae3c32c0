#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Tarvok {

// What a form's currency bar is made of: for each currency its counter's icon, the icon that flies, and the burst.
class CurrencyEntity : public Component {
public:
    void Bind(Binder& binder) override;

    Ref<Node> root;
    Ref<Node> coin, exp, diamond;
    Ref<Node> coinItem, expItem, diamondItem;
    Ref<Node> coinFinal, expFinal, diamondFinal;
};

// Flies icons into the counters of a currency bar. The numbers are the form's own to update.
class CurrencyView : public Object {
public:
    explicit CurrencyView(CurrencyEntity* entity);

    // One icon flies, whatever the count.
    void AddCoin(int count, Vec3 worldPos);
    void AddExp(int count, Vec3 worldPos);
    // The action runs when no diamond is left in the air. A later call replaces it.
    void AddDiamond(int count, Vec3 worldPos, std::function<void()> action = {});

private:
    void Fly(std::vector<Ref<Node>>& idle, const Node& item, Node& anchor, Ref<Node> burst, Vec3 worldPos);
    void LandDiamond(Node* copy);

    Ref<CurrencyEntity> mEntity;
    std::vector<Ref<Node>> mCoins;     // idle copies
    std::vector<Ref<Node>> mExps;      // idle copies
    std::vector<Ref<Node>> mDiamonds;  // those that have landed while others still fly
    int mDiamondFlyCount = 0;
    std::function<void()> diamondCompleteAction;
};

}  // namespace Tarvok

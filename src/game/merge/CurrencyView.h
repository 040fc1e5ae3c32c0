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

// A counter of gold or of diamonds on a form that covers the currency bar, such as a festival's screen. While one
// shows, what flies lands and bursts on its icon rather than on the bar's, which lies out of sight under it.
class FlyLanding final : public Component {
public:
    void Bind(Binder& binder) override;

    // Where gold or diamonds that fly to `counter` land: on the topmost landing that shows above its canvas, else on
    // it.
    static Vec3 For(const Node& counter, bool isDiamonds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_diamonds = false;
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
    void Fly(std::vector<Ref<Node>>& idle, const Node& item, Node& anchor, Ref<Node> burst, Vec3 worldPos,
             Vec3 landing);
    void LandDiamond(Node* copy);

    Ref<CurrencyEntity> mEntity;
    std::vector<Ref<Node>> mCoins;     // idle copies
    std::vector<Ref<Node>> mExps;      // idle copies
    std::vector<Ref<Node>> mDiamonds;  // those that have landed while others still fly
    int mDiamondFlyCount = 0;
    Vec3 mDiamondLanding{0};  // of the flight in the air
    std::function<void()> diamondCompleteAction;
};

}  // namespace Tarvok

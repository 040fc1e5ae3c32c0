/*
 * Flies currency icons from a point in the world to their counters and plays a burst where they
 * land. Coins and experience send one icon per call and reuse landed copies through idle lists.
 * Diamonds are cloned for each call, fan out first, and share one count of those in the air. The
 * last to land sets off the burst, the clean-up and the caller's action. FlyLanding components
 * enter a shared list while enabled, from which the landing point for coins and diamonds is
 * chosen.
 */
#include "game/merge/CurrencyView.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Run.h"
#include "engine/core/Timer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "game/merge/FlyEvents.h"

namespace Tarvok {
namespace {

// How long landed diamonds stay before they are destroyed.
constexpr float kLandedDiamondSeconds = 3;
const Vec2 kDiamondSpread{100, 200};

// Diamonds first fan out to an ellipse around their start.
Vec3 DiamondOffset(int index, int count) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Spaces the diamonds evenly, turned by an eighth of pi. With 4 diamonds they stand 90 degrees
    // apart and the first is at 22.5 degrees, about 92 across and 77 up.
    const float angle = 2 * kPi / static_cast<float>(count) * static_cast<float>(index) + kPi / 8;
    return {Vec2(std::cos(angle), std::sin(angle)) * kDiamondSpread, 0};
}

void ShowAndPlay(Node& effect) {
    // The constructor hides the items and bursts, so the node must be switched on before it plays.
    effect.SetActive(true);
    for (ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>())
        particles->Play(Children::Exclude);
}

void StopParticles(const Node& effect) {
    for (ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>()) particles->Stop();
}

// The sorting order of the canvas that draws the node.
int DrawingOrder(const Node& node) {
    // A canvas that doesn't sort itself is drawn with one further up, so the walk climbs to the
    // first that does. Without one the order counts as 0.
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    while (canvas && !canvas->SortsItself()) canvas = canvas->GetNode()->Parent()->GetComponentInParent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

// The landings now enabled, in the order they were enabled, shared by all currency views of the
// run.
struct FlyLandings : Object {
    std::vector<Ref<FlyLanding>> live;
};

}  // namespace

void FlyLanding::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("diamonds", m_diamonds);
}

void FlyLanding::OnEnable() {
    Run::Get<FlyLandings>().live.emplace_back(this);
}

void FlyLanding::OnDisable() {
    if (FlyLandings* landings = Run::Find<FlyLandings>())
        std::erase_if(landings->live, [this](const Ref<FlyLanding>& landing) { return landing.Get() == this; });
}

// The search starts from the counter's own order and takes only a strictly higher one. For a
// counter at 10000 and landings at 20000 and 30000 it gives the last. Among equals the one enabled
// first wins.
Vec3 FlyLanding::For(const Node& counter, bool isDiamonds) {
    const Node* landing = &counter;
    int order = DrawingOrder(counter);
    if (const FlyLandings* landings = Run::Find<FlyLandings>())
        for (const FlyLanding* live : landings->live)
            if (live && live->IsLive() && live->m_diamonds == isDiamonds && DrawingOrder(*live->GetNode()) > order) {
                landing = live->GetNode();
                order = DrawingOrder(*landing);
            }
    return landing->Position();
}

TARVOK_COMPONENT(FlyLanding)

void CurrencyEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, root, coin, exp, diamond, coinItem, expItem, diamondItem, coinFinal, expFinal, diamondFinal);
}

TARVOK_COMPONENT(CurrencyEntity)

CurrencyView::CurrencyView(CurrencyEntity* entity) : mEntity(entity) {
    for (Node* part : {entity->coinItem, entity->expItem, entity->diamondItem, entity->coinFinal, entity->expFinal,
                       entity->diamondFinal})
        if (part) part->SetActive(false);
}

void CurrencyView::AddCoin(int /*count*/, Vec3 worldPos) {
    Node& coin = *mEntity->coin;
    Fly(mCoins, *mEntity->coinItem, coin, mEntity->coinFinal, worldPos, FlyLanding::For(coin, false));
}

void CurrencyView::AddExp(int /*count*/, Vec3 worldPos) {
    // Experience has no landings of its own, so it always flies to the bar's counter.
    Fly(mExps, *mEntity->expItem, *mEntity->exp, mEntity->expFinal, worldPos, mEntity->exp->Position());
}

// The icons that fly, and their bursts, are drawn above every form, so that they show wherever they land.
void CurrencyView::Fly(std::vector<Ref<Node>>& idle, const Node& item, Node& anchor, Ref<Node> burst, Vec3 worldPos,
                       Vec3 landing) {
    // A copy leaves the list while it flies, so calls that overlap each get their own. The list
    // grows to the most that were in the air at once.
    if (idle.empty()) idle.emplace_back(item.Clone(&anchor));
    const Ref<Node> copy = idle.back();
    idle.pop_back();

    copy->SetPosition(worldPos);
    ShowAndPlay(*copy);
    Tween::Sequence(this)
        .Append(TweenPosition(copy, landing, kFlightSeconds))
        .OnComplete([&idle, copy, burst, landing] {
            // The list is mCoins or mExps, held by reference, so this must not run after the view
            // is gone.
            idle.push_back(copy);
            StopParticles(*copy);
            burst->SetPosition(landing);
            ShowAndPlay(*burst);
        });
}

void CurrencyView::AddDiamond(int count, Vec3 worldPos, std::function<void()> action) {
    diamondCompleteAction = std::move(action);
    // Chosen once for the call, so that its diamonds and the burst agree even if a landing appears
    // or goes meanwhile.
    mDiamondLanding = FlyLanding::For(*mEntity->diamond, true);
    for (int i = 0; i < count; ++i) {
        ++mDiamondFlyCount;
        const Ref<Node> copy = mEntity->diamondItem->Clone(mEntity->diamond);
        copy->SetLocalScale(Vec3(1));
        copy->SetPosition(worldPos);
        ShowAndPlay(*copy);
        // Two legs of kFlightSeconds each, so a diamond is under way twice as long as a coin.
        Tween::Sequence(this)
            .Append(TweenPosition(copy, worldPos + DiamondOffset(i, count), kFlightSeconds).SetEase(Ease::InOutSine))
            .Append(TweenPosition(copy, mDiamondLanding, kFlightSeconds).SetEase(Ease::InOutSine))
            .OnComplete([this, copy] { LandDiamond(copy); });
    }
}

void CurrencyView::LandDiamond(Node* copy) {
    StopParticles(*copy);
    mDiamonds.emplace_back(copy);
    // With three in the air, the first two landings stop here and the third goes on. Diamonds of a
    // later call raise the same count and put off the end for all.
    if (--mDiamondFlyCount > 0) return;

    mEntity->diamondFinal->SetPosition(mDiamondLanding);
    ShowAndPlay(*mEntity->diamondFinal);
    // The timer takes the landed batch with it and leaves mDiamonds empty, so diamonds that land
    // during the wait belong to the next batch.
    Timer::After(mEntity.Get(), kLandedDiamondSeconds, [landed = std::exchange(mDiamonds, {})] {
        for (Node* diamond : landed) diamond->Destroy();
    });
    // The member is cleared before the call, so the action runs once and may itself call
    // AddDiamond without losing the new action.
    if (const auto action = std::exchange(diamondCompleteAction, {})) action();
}

}  // namespace Tarvok

/*
 * Plays the game at random through a Playthrough, and can prove that play is not trapped. Play
 * repeats Act, which draws one weighted action, lets some frames pass and restarts the game if it
 * has quit. ProveFree instead steers towards set goals with Reach, which fails when one stays out
 * of range for too long. Both draw from the same dice, so the choices follow from the seed, and
 * both share the tap counts and the game's frame count.
 */
#include "endure/RandomPlayer.h"

#include <fmt/format.h>

#include "drive/TowerPlayer.h"
#include "endure/Dice.h"
#include "endure/Invariants.h"
#include "endure/Playthrough.h"
#include "endure/Trial.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UICellEntity.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/tower/GameHelper.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
// For each goal of Reach, not for all of them together.
constexpr int kPatienceFrames = 20000;
constexpr int kSettleFrames = 45;

bool IsInStage() {
    return !UIExtension::HasUIForm(UIFormId::HomeLayer) && GameHelper::Instance().PlayState() == PlayState::Start &&
           BallEntity::Instance() && RoadHelper::Instance();
}

// Where a ball can be dropped: the cells, the bin and the model.
std::vector<Vec2> DropPoints() {
    // Needs the home layer to be open, which DragBall tests before it calls.
    std::vector<Vec2> points;
    const Node* home = UIExtension::GetUIForm(UIFormId::HomeLayer)->GetNode();
    for (const Collider2D* collider : home->GetComponentsInChildren<Collider2D>())
        points.push_back(collider->GetNode()->WorldRect().Center());
    return points;
}

}  // namespace

bool IsAtHome() {
    return UIExtension::HasUIForm(UIFormId::HomeLayer) && SynthesisHelper::Instance().IsHomeLayer() &&
           UIExtension::GetIUIGroup() == 0;
}

void RandomPlayer::Play(int frames) {
    // Counts frames, not actions, so a long action can overrun the end. Check follows every
    // action, the last one too.
    for (const int64_t end = m_game.Frames() + frames; m_game.Frames() < end; m_game.Check()) Act();
}

void RandomPlayer::Act() {
    using Action = void (RandomPlayer::*)();
    // The guide counts as well, as it can lie over the board and ask for a drag.
    const bool hasBoard = IsAtHome() || UIExtension::HasUIForm(UIFormId::GuideForm);
    // The first number is the weight. An action that makes no sense now gets 0, or a small weight
    // where a stray try does no harm.
    const std::pair<int, Action> actions[] = {
        {60, &RandomPlayer::TapControl},  {8, &RandomPlayer::TapTwoControls},
        {12, &RandomPlayer::TapAnywhere}, {hasBoard ? 90 : 3, &RandomPlayer::DragBall},
        {8, &RandomPlayer::Swipe},        {IsInStage() ? 200 : 0, &RandomPlayer::PlayStage},
        {4, &RandomPlayer::Hold},         {14, &RandomPlayer::Wait},
        {3, &RandomPlayer::GoAway},       {Input::TextInputField() ? 100 : 0, &RandomPlayer::Type},
        {3, &RandomPlayer::ChangeAds},    {3, &RandomPlayer::ChangeNetwork},
        {1, &RandomPlayer::Restart},      {mischief ? 30 : 0, &RandomPlayer::MakeMischief},
    };
    int total = 0;
    for (const auto& [weight, action] : actions) total += weight;
    // Each weight is taken off the draw until it falls below 0. A draw of 65 leaves 5 after
    // TapControl's 60, then -3 after the next 8, so TapTwoControls is run. A weight of 0 can not
    // turn the draw negative and is never chosen.
    int draw = m_dice.Range(0, total);
    (this->*std::ranges::find_if(actions, [&](const auto& entry) { return (draw -= entry.first) < 0; })->second)();

    // With 0 the next action follows before another frame has passed here.
    Drive().Step(m_dice.OneOf({0, 0, 1, 3, 10, 25}));
    for (const int form : Drive().Forms()) Tally::Shared().NoteForm(form);
    if (Application::IsQuitting()) Restart();
}

// It is curious: of a few controls it takes the one that it knows least, and so finds the screens behind screens.
void RandomPlayer::TapControl() {
    const std::vector<Target> targets = Targets();
    if (targets.empty()) return;
    // The three may be the same control. With counts of 5, 0 and 2 the second is tapped, and a
    // name not seen before counts as 0.
    const std::array few{m_dice.Pick(targets), m_dice.Pick(targets), m_dice.Pick(targets)};
    Tap(std::ranges::min(few, {}, [this](const Target& target) { return m_tapCounts[target.name]; }));
}

// The second tap is aimed at the screen as it was before the first. Often it is a double tap.
void RandomPlayer::TapTwoControls() {
    const std::vector<Target> targets = Targets();
    if (targets.empty()) return;
    const Target first = m_dice.Pick(targets);
    Tap(first);
    Drive().Step(m_dice.OneOf({0, 0, 2, 8}));
    Tap(m_dice.OneIn(2) ? first : m_dice.Pick(targets));
}

void RandomPlayer::TapAnywhere() {
    Tap({"anywhere", AnyPoint()});
}

void RandomPlayer::DragBall() {
    const std::vector<UICellEntity*> cells = SynthesisHelper::Instance().GetActiveUIBallEntity();
    // The action can be drawn away from home too, and DropPoints needs the home layer.
    if (cells.empty() || !UIExtension::HasUIForm(UIFormId::HomeLayer)) return;
    const UICellEntity* source = m_dice.Pick(cells);
    const auto twin = std::ranges::find_if(cells, [&](const UICellEntity* cell) {
        return cell != source && cell->StoredBallId() == source->StoredBallId();
    });
    Vec2 to = m_dice.OneIn(8) ? AnyPoint() : m_dice.Pick(DropPoints());
    // With another cell of the same ball id, three drags in four go there, since a chance drop
    // would seldom find it.
    if (twin != cells.end() && !m_dice.OneIn(4)) to = (*twin)->GetNode()->Position();
    Press(source->GetNode()->Position(), to, m_dice.OneOf({1, 3, 8, 20}));
}

void RandomPlayer::Swipe() {
    const Vec2 from = AnyPoint();
    Press(from, AnyPoint(), m_dice.Range(1, 15));
    if (m_dice.OneIn(4)) Drive().Wheel(m_dice.Range(-10.0f, 10.0f));
}

void RandomPlayer::Hold() {
    const Vec2 point = AnyPoint();
    // From and to are the same, so the pointer stays down without moving.
    Press(point, point, m_dice.Range(20, 200));
}

void RandomPlayer::PlayStage() {
    Say("plays the stage");
    // The seed comes from the dice, so the stage is played the same way when the case is repeated.
    TowerPlayer player(Drive(), {.reactionSeconds = m_dice.OneOf({0.15f, 0.2f, 0.5f}), .seed = m_dice.Bits()});
    player.Play(m_dice.Range(30, 600));
}

void RandomPlayer::Wait() {
    // Now and then a long stretch without input, for what only happens when the player does
    // nothing.
    Drive().Step(m_dice.OneIn(25) ? 1500 : m_dice.Range(1, 90));
}

void RandomPlayer::Type() {
    Say("types");
    // Among them a number too large for 32 bits, one too large for a float, a lone sign, text
    // beyond ASCII, and marks that could break JSON or rich text.
    Drive().Type(m_dice.OneOf<std::string>({"1", "30", "999999999999", "-", "1e308", "好玩", "a\"]#[&%<b>", "\n"}));
}

void RandomPlayer::GoAway() {
    const int seconds = m_dice.OneOf({1, 20, 200, 3 * kHour, kDay, kDay, 9 * kDay});
    Say(fmt::format("is away for {} s", seconds));
    m_game.GoAway(seconds);
}

void RandomPlayer::ChangeAds() {
    using enum AdOutcome;
    // Watch fills three of the five places. The choice holds for advertisements asked for from now
    // on.
    m_game.adOutcome = m_dice.OneOf({Watch, Watch, Watch, Fail, Cancel});
    m_game.adSeconds = m_dice.OneOf({0.0f, 0.0f, 0.5f, 8.0f});
    Say(fmt::format("advertisements end with {} after {} s", static_cast<int>(m_game.adOutcome), m_game.adSeconds));
}

void RandomPlayer::ChangeNetwork() {
    using enum Network::State;
    // Half of the draws bring the network back up, so that a bad state does not last for the rest
    // of the case.
    m_game.network.state = m_dice.OneIn(2) ? Up : m_dice.OneOf({Slow, Slow, Refusing, Gateway, Deaf});
    Say(fmt::format("the network is in state {}", static_cast<int>(m_game.network.state)));
}

void RandomPlayer::Restart() {
    // The device's clock may have been put back.
    const int seconds = m_dice.OneOf({1, 200, 3 * kHour, kDay, -kHour, -2 * kDay});
    Say(fmt::format("restarts {} s later", seconds));
    // The order matters: Reinstall is for a closed game, and Open takes both the new id and the
    // clock drawn for it. Open is called here because Start would open with no time passed.
    m_game.Close();
    if (m_dice.OneIn(4)) m_game.Reinstall();
    m_game.DrawNextClock(m_dice);
    m_game.Open(seconds);
    m_game.Start();
}

// Inside the class this hides the free function of the same name. Both make the same test and have
// to change together.
bool RandomPlayer::IsAtHome() {
    return UIExtension::HasUIForm(UIFormId::HomeLayer) && SynthesisHelper::Instance().IsHomeLayer() &&
           UIExtension::GetIUIGroup() == 0;
}

void RandomPlayer::MakeMischief() {
    // Act gives this a weight of 0 while mischief is not set, so there is no test here.
    mischief();
}

void RandomPlayer::Press(Vec2 from, Vec2 to, int frames) {
    Say(fmt::format("drags from {:.0f} {:.0f} to {:.0f} {:.0f} in {} frames", from.x, from.y, to.x, to.y, frames));
    Drive().Down(from);
    // Starts at 1 so that the last move lands exactly on the target: 4 frames give 0.25, 0.5, 0.75
    // and 1. It needs at least 1 frame to move at all.
    for (int frame = 1; frame <= frames; ++frame) Drive().Move(Lerp(from, to, static_cast<float>(frame) / frames));
    // Sometimes the game goes to the background with the pointer still down, and the release only
    // comes after the return.
    if (m_dice.OneIn(40)) GoAway();
    Drive().Up();
}

void RandomPlayer::Tap(const Target& target) {
    Say(fmt::format("taps {} at {:.0f} {:.0f}", target.name, target.point.x, target.point.y));
    ++m_tapCounts[target.name];
    Drive().TapAt(target.point);
}

void RandomPlayer::ProveFree() {
    // First out of wherever the player is, so that the next goal needs a stage newly entered.
    // Without synthesis the end of a stage takes the place of the home screen.
    if (GameEntry::Config().IsNoSynthesis) {
        Reach("the end of a stage", [] { return !IsInStage(); });
    } else {
        Reach("a home screen at rest", [] { return IsAtHome() && Invariants::CheckBoardAtRest().empty(); });
    }
    Reach("a stage", IsInStage);
    Reach("a broken floor",
          [] { return !UIExtension::HasUIForm(UIFormId::HomeLayer) && RoadHelper::Instance()->BreakTotalRoad() > 0; });
}

void RandomPlayer::Reach(std::string_view goal, const std::function<bool()>& isThere) {
    Say(fmt::format("makes for {}", goal));
    const int64_t end = m_game.Frames() + kPatienceFrames;
    // The goal is tested before each tap, and a wait of 10 or 45 frames gives screens time to
    // change between taps.
    while (!Drive().StepUntil(isThere, m_dice.OneOf({10, kSettleFrames}))) {
        m_game.Check();
        if (m_game.Frames() > end) {
            Illustrate(Drive());
            Fail(fmt::format("{} can not be reached; forms {} are open. {}", goal, fmt::join(Drive().Forms(), " "),
                             Invariants::CheckBoardAtRest()));
        }
        LookForWayOut();
        // Only when the game has quit by itself, as it then has no screen left to tap.
        if (Application::IsQuitting()) Restart();
    }
    m_game.Check();
}

// Going away or restarting would hide a trap, so here there is only the pointer.
void RandomPlayer::LookForWayOut() {
    // Two times in three the stage is played on; otherwise its controls are tried, such as a way
    // to leave it.
    if (IsInStage() && !m_dice.OneIn(3)) return PlayStage();
    std::vector<Target> targets = Targets();
    if (targets.empty() || m_dice.OneIn(10)) return TapAnywhere();
    const auto leadsOn = [](const Target& target) {
        return std::ranges::any_of(std::array{"Close", "Back", "OnPlayGame"},
                                   [&](const char* word) { return target.name.find(word) != std::string::npos; });
    };
    // Two times in three only the controls that lead on are kept, and only if there is one, so the
    // list is not emptied before the Pick. The name holds the handler too, so a match in any of
    // its parts will do.
    if (!m_dice.OneIn(3) && std::ranges::any_of(targets, leadsOn)) std::erase_if(targets, std::not_fn(leadsOn));
    Tap(m_dice.Pick(targets));
}

void RandomPlayer::Say(std::string_view what) const {
    if (IsNarrating())
        Narrate(fmt::format("{} [{}] {}", m_game.Frames(), fmt::join(m_game.Drive().Forms(), " "), what));
}

Vec2 RandomPlayer::AnyPoint() {
    // Braces fix the order of the draws, x before y. In a window of 540 by 960, shares of 0.5 and
    // 0.25 give the screen point 270, 240, which is then turned into canvas units.
    const Vec2 share{m_dice.Value(), m_dice.Value()};
    return CanvasScaler::ScreenToCanvas(share * Vec2(Screen::Size()));
}

// Whatever hears the pointer and would get a press on its middle.
std::vector<RandomPlayer::Target> RandomPlayer::Targets() {
    std::vector<Target> targets;
    for (const VisibleObject& object : ListVisibleObjects()) {
        if (!object.node->GetComponent<PointerHandler>()) continue;
        const Graphic* hit = EventSystem::HitTest(object.shown.Center());
        // A control covered by something else is left out. A hit on a child, such as a button's
        // label, counts as the control itself.
        if (!hit || (hit->GetNode() != object.node && !hit->GetNode()->IsUnder(object.node))) continue;
        // The name is also the key of the tap counts, so controls alike in form, node and handler
        // share one count.
        targets.push_back({fmt::format("{}:{}:{}", object.form, object.node->Name(), object.handler.value_or("")),
                           object.shown.Center()});
    }
    return targets;
}

Driver& RandomPlayer::Drive() {
    return m_game.Drive();
}

}  // namespace Tarvok

/*
 * Plays the merge board through the driver: it reads balls, cells, forms and prices from the
 * running game, turns positions into taps and drags, and lets frames pass after them. Move stops
 * at the first action that reports it did something, while FollowTutorial runs a fixed script of
 * the same actions. The pause lengths draw on m_chance, so they follow from the seed.
 */
#include "bench/balance/BoardPlayer.h"

#include "drive/Driver.h"
#include "drive/TowerPlayer.h"
#include "engine/core/Clock.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/PlayerService.h"

namespace Tarvok {
namespace {

constexpr float kTapSeconds = 0.5f;
constexpr float kDragSeconds = 0.9f;  // to find the next pair; the drag itself comes on top
constexpr float kReadSeconds = 2;
// A share of the pause, either way: 2 seconds become anything from 1.4 to 2.6.
constexpr float kUnevenness = 0.3f;
constexpr int kPatienceFrames = 600;

// The order matters when several of these forms are open: the first whose button can be pressed is
// answered.
constexpr std::pair<UIFormId, const char*> kFreeAnswers[] = {
    {UIFormId::GetPrizeForm, "OnGet"},       {UIFormId::PlayerLevelupDialog, "OnTeceive"},
    {UIFormId::GetBallLayer, "OnReceive"},   {UIFormId::CapsuleDialog, "OnTeceive"},
    {UIFormId::FreeUpdataDialog, "OnClose"}, {UIFormId::UFOForm, "OnCloseClick"}};

Vec2 PlaceOf(const Component& component) {
    return component.GetNode()->Position();
}

Vec2 PlaceOfCollider(std::string_view tag) {
    const Node* home = UIExtension::GetUIForm(UIFormId::HomeLayer)->GetNode();
    for (const Collider2D* collider : home->GetComponentsInChildren<Collider2D>())
        if (collider->GetNode()->Tag() == tag) return collider->GetNode()->WorldRect().Center();
    throw std::runtime_error(fmt::format("the home screen has no {}", tag));
}

// Lowest first.
std::vector<const UIBallEntity*> MergeableBalls() {
    std::vector<const UIBallEntity*> balls;
    for (const UICellEntity* cell : SynthesisHelper::Instance().Cells())
        if (const UIBallEntity* ball = cell->MergeableBall()) balls.push_back(ball);
    // Equal balls end up side by side, which Merge needs to find a pair with adjacent_find.
    std::ranges::stable_sort(balls, {}, &UIBallEntity::BallId);
    return balls;
}

}  // namespace

double BoardPlayer::FollowTutorial(const std::function<void()>& onMove) {
    ReadTutorialStep();
    Buy();
    ReadTutorialStep();
    Merge();
    onMove();
    AnswerDialog();
    ReadTutorialStep();
    Buy();
    ReadTutorialStep();
    // The list is sorted, so the last ball is the highest.
    m_driver.Drag(PlaceOf(*MergeableBalls().back()), PlaceOfCollider("GM_3DBallTag"));
    ReadTutorialStep();
    // Taken before the tap, so the stage time includes the tap's pause and the reading.
    const double stageStart = Clock::Time();
    Tap("OnPlayGame");
    ReadTutorialStep();
    TowerPlayer(m_driver).Play();
    Pause(kReadSeconds);
    Tap("OnBtnClick");
    Pause(kReadSeconds);
    return Clock::Time() - stageStart;
}

// When no action is possible the pause still moves the clock on, so a caller with a time limit
// does reach it.
void BoardPlayer::Move() {
    if (!AnswerDialog() && !OpenCapsule() && !Merge() && !Buy() && !MakeRoom()) Pause(kTapSeconds);
}

// Also true when a form is open but its button cannot be pressed yet, which keeps Move off the
// board until a later call answers it.
bool BoardPlayer::AnswerDialog() {
    if (std::ranges::none_of(kFreeAnswers, [](const auto& answer) { return UIExtension::HasUIForm(answer.first); }))
        return false;
    Pause(kReadSeconds);
    for (const auto& [form, button] : kFreeAnswers) {
        if (!UIExtension::HasUIForm(form) || !CanPress(button)) continue;
        Tap(button);
        break;
    }
    return true;
}

bool BoardPlayer::OpenCapsule() {
    for (const UICellEntity* cell : SynthesisHelper::Instance().Cells()) {
        if (!cell->BallEntity() || cell->BallEntity()->BallData().IsValidState()) continue;
        Pause(kTapSeconds);
        m_driver.TapAt(PlaceOf(*cell));
        Pause(kTapSeconds);
        return true;
    }
    return false;
}

bool BoardPlayer::Merge() {
    const std::vector<const UIBallEntity*> balls = MergeableBalls();
    // With balls 0, 2, 2, 5 this finds the two 2s. The lowest pair goes first.
    const auto pair = std::ranges::adjacent_find(balls, {}, &UIBallEntity::BallId);
    if (pair == balls.end()) return false;
    m_driver.Drag(PlaceOf(*pair[1]), PlaceOf(*pair[0]));
    Pause(kDragSeconds);
    return true;
}

bool BoardPlayer::Buy() {
    const SynthesisHelper& board = SynthesisHelper::Instance();
    const GMUserData& player = PlayerService::Instance().UserData();
    const auto price = [&](int ballId) { return board.GetBallPrice(ballId, BuyType::Gold); };
    // A negative answer means no ball to offer, and ball 0 stands in for it.
    const int offered = std::max(BoardRules::QuickPurchaseBall(player.BallLevel, price), 0);
    if (!board.CheckCellIsEmpty(false) || player.Gold < price(offered)) return false;
    Tap("BuyButton");
    return true;
}

// Move comes here only after Merge has found no pair, so a full board holds no two equal balls and
// the lowest is given up.
bool BoardPlayer::MakeRoom() {
    const std::vector<const UIBallEntity*> balls = MergeableBalls();
    if (balls.size() < SynthesisHelper::Instance().Cells().size()) return false;
    m_driver.Drag(PlaceOf(*balls.front()), PlaceOfCollider("GM_DeleTag"));
    Pause(kDragSeconds);
    return true;
}

void BoardPlayer::ReadTutorialStep() {
    if (!m_driver.StepUntil([] { return UIExtension::HasUIForm(UIFormId::GuideForm); }, kPatienceFrames))
        throw std::runtime_error("the tutorial does not go on");
    Pause(kReadSeconds);
}

void BoardPlayer::Tap(std::string_view target) {
    m_driver.StepUntil([&] { return CanPress(target); }, kPatienceFrames);
    m_driver.Tap(target);
    Pause(kTapSeconds);
}

void BoardPlayer::Pause(float seconds) {
    m_driver.Step(RoundTo<int>(seconds * (1 + m_chance.Range(-kUnevenness, kUnevenness)) / Clock::kFixedStep));
}

}  // namespace Tarvok

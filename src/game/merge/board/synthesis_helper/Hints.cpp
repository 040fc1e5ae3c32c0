/*
 * Plays a looping finger hint on the home screen: dragging a ball onto a matching one or, if there
 * is no such pair, tapping the buy button. PlayTip is the entry that chooses between them. Both
 * hints use the same finger image and tween, so each stops the running one before it sets the
 * finger up. StopTip hides the finger and restores its scale.
 */
#include <algorithm>
#include <vector>

#include "engine/scene/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

const Vec3 kMergeOffset{70, -50, 0};
constexpr float kFadeSeconds = 0.5f;
constexpr float kPauseSeconds = 0.5f;

const Vec3 kAboveBuyButton{-30, 255, 0};
const Vec3 kTapStroke{10, -60, 0};
constexpr float kTapScale = 1.3f;
constexpr float kTapDegrees = 155;
constexpr float kTapSeconds = 0.4f;

// The finger fades in, moves over, fades out and rests. It is one tween so that one ease can shape all of it.
Tween DragGesture(Image* finger, Vec3 from, Vec3 to) {
    const float moveSeconds = BoardRules::HintMoveSeconds(glm::distance(from, to));
    // A move of 1 second gives 2 visible seconds and, with the pause, a loop of 2.5 seconds.
    const float visibleSeconds = moveSeconds + 2 * kFadeSeconds;
    const float seconds = visibleSeconds + kPauseSeconds;
    return Tween::Progress(finger, seconds, [=](float progress) {
        const float time = progress * seconds;
        // The clamp holds the finger at the start during the fade-in and at the end during the
        // fade-out.
        const float moved = Eased(Ease::OutQuad, Clamp01((time - kFadeSeconds) / moveSeconds));
        // The smaller of the time since the start and the time to the end sets the fade. For 2
        // visible seconds, alpha is 0.5 at both 0.25 and 1.75 seconds; in the pause the value is
        // negative and clamps to 0.
        finger->SetAlpha(Clamp01(std::min(time, visibleSeconds - time) / kFadeSeconds));
        finger->GetNode()->SetLocalPosition(glm::mix(from, to, moved));
    });
}

}  // namespace

bool SynthesisHelper::PlayTip() {
    // A tip is laid out for the screen that it began on. The home screen's size follows the window's at the layout.
    if (IsPlayingTip() && m_HomeLayer->GetNode()->Size() != m_tipLayout) StopTip();
    // The order is the priority: a running tip goes on, then a merge is tried, and buying is
    // suggested only if no pair was found.
    const bool isPlaying = IsPlayingTip() || PlaySynthesizeTip() || PlayQuidkBuyTip();
    m_tipLayout = m_HomeLayer->GetNode()->Size();
    return isPlaying;
}

// The flag widens the search from each cell's MergeableBall to its OpenBall. The result is two
// world positions, or nothing without a pair.
std::optional<std::pair<Vec2, Vec2>> SynthesisHelper::MergePair(bool isBusyIncluded) const {
    std::vector<BoardRules::PlacedBall> balls;
    for (const UICellEntity* cell : Cells())
        if (const UIBallEntity* ball = isBusyIncluded ? cell->OpenBall() : cell->MergeableBall())
            balls.push_back({ball->BallId(), cell->GetNode()->Position()});
    return BoardRules::HintedPair(balls, GameEntry::Config().BallCount);
}

bool SynthesisHelper::PlaySynthesizeTip() {
    const auto pair = MergePair(false);
    if (!pair) return false;

    StopTip();
    auto* finger = m_HomeLayer->TipFinger();
    Node* node = finger->GetNode();
    // World positions are converted to the space of the finger's parent, where the offset is then
    // added.
    const Vec3 from = node->Parent()->InverseTransformPoint(Vec3(pair->first, 0)) + kMergeOffset;
    const Vec3 to = node->Parent()->InverseTransformPoint(Vec3(pair->second, 0)) + kMergeOffset;
    finger->SetAlpha(0);
    node->SetLocalPosition(from);
    // The buying tip turns the finger, and StopTip resets only its scale, so the rotation is
    // undone here.
    node->SetLocalRotation(kNoRotation);
    TipTweener = DragGesture(finger, from, to).SetEase(Ease::OutSine).SetLoops(Tween::kForever);
    TipType = TipKind::Synthesize;
    return true;
}

bool SynthesisHelper::PlayQuidkBuyTip() {
    // Tapping the button is suggested only if there is room for the ball and enough gold for the
    // one it currently sells.
    if (!CheckCellIsEmpty(false)) return false;
    if (!PlayerService::Instance().isMoreGold(GetBallPrice(m_buyBallId, BuyType::Gold), false)) return false;

    StopTip();
    auto* finger = m_HomeLayer->TipFinger();
    Node* node = finger->GetNode();
    const Vec3 button = m_HomeLayer->BuyText()->GetNode()->Parent()->Position();
    const Vec3 raised = node->Parent()->InverseTransformPoint(button) + kAboveBuyButton;
    finger->SetAlpha(1);
    node->SetLocalPosition(raised);
    node->SetLocalScale(Vec3(kTapScale));
    node->SetLocalEulerAngles({0, 0, kTapDegrees});
    // In 0.4 seconds the finger moves 60 down and shrinks from 1.3 to 1, then plays the same
    // backwards, without end.
    TipTweener = Tween::Sequence(node)
                     .Append(TweenLocalPosition(node, raised + kTapStroke, kTapSeconds).SetEase(Ease::InQuad))
                     .Join(TweenScale(node, Vec3(1), kTapSeconds).SetEase(Ease::InQuad))
                     .SetLoops(Tween::kForever, LoopType::Yoyo);
    TipType = TipKind::QuickBuy;
    return true;
}

void SynthesisHelper::StopTip() {
    if (!IsPlayingTip()) return;
    TipTweener.Kill();
    // Killing the tween leaves the finger wherever the loop had it, so it is hidden and scaled
    // back by hand.
    auto* finger = m_HomeLayer->TipFinger();
    finger->SetAlpha(0);
    finger->GetNode()->SetLocalScale(Vec3(1));
}

}  // namespace Tarvok

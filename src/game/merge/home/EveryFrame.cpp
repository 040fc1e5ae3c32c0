/*
 * Runs the home screen once a frame: it lets a press close a tutorial step, puts off the idle tip,
 * turns the ball and then, while nothing covers the board, sees to the endless countdown, the tip,
 * the touches and the skill banner. ShowTipTime is the shared deadline: a key or an open guide
 * pushes it forward, and Update plays the tip once it has passed.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/StringUtils.h"
#include "game/features/settings/SetMenuView.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/GuideForm.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/GameService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr float kTipRetrySeconds = 1;
constexpr int kFirstCellCount = 4;

// Any press closes a step of the tutorial, except the first, which waits for the purchase, and the merge step, which
// waits for a merge while the board can give one.
void CloseGuideOnPress() {
    if (!Input::PointerPressed()) return;
    const int progress = GuideForm::Progress();
    // Progress runs one ahead of the step on screen: when it reads kMerge + 1, kMerge is the step
    // shown, while CloseGuide still takes the progress itself.
    const int shownStep = progress - 1;
    if (shownStep == GuideStep::kMerge && GuideForm::CanLearnMerge()) return;
    if (shownStep >= GuideStep::kMerge && shownStep <= GuideStep::kPlay)
        SynthesisHelper::Instance().CloseGuide(progress, false);
}

}  // namespace

void HomeLayer::Update() {
    SynthesisHelper& board = SynthesisHelper::Instance();
    CloseGuideOnPress();
    const bool isGuiding = UIExtension::HasUIForm(UIFormId::GuideForm);
    if (isGuiding || Input::AnyKey()) ResetTipTime(kIdleTipSeconds);
    m_composeModel->Rotate({0, Clock::DeltaTime() * UserBallRotateSpeed, 0});
    m_moreCellsNote->SetActive(m_cellParent->ChildCount() == kFirstCellCount);

    // An open guide counts as one, so a result of 1 still lets the board run under it and 2 stops
    // it; with no guide, 1 already stops it.
    const bool isCovered = UIExtension::GetIUIGroup() > (isGuiding ? 1 : 0);
    if (isCovered || !board.IsHomeLayer()) return;
    UpdateEndlessClock();
    // When PlayTip returns false it is tried again after one second and not on the next frame.
    if (Clock::Time() > ShowTipTime && !board.PlayTip()) ResetTipTime(kTipRetrySeconds);
    if (DetectTouch) HandOverTouch();
    CheckSkillBanner();
}

void HomeLayer::ResetTipTime(float afterSecond) {
    ShowTipTime = Clock::Time() + afterSecond;
    SynthesisHelper::Instance().StopTip();
}

void HomeLayer::UpdateEndlessClock() {
    GameService::Instance().CalculationEndlessTime([this](EndlessRefill state, int seconds) {
        // While the state is Counting just the time changes; the captions are redone on the other
        // states, and the clock is stopped at Full.
        if (state != EndlessRefill::Counting) UpdateEndlessStatus();
        if (state == EndlessRefill::Full) GameService::Instance().StopRefillClock();
        m_EndlessImage->SetActive(state != EndlessRefill::Full);
        m_TimeText->SetText(StringUtils::GetHourAndMinAndSec(seconds));
    });
}

void HomeLayer::HandOverTouch() {
    SynthesisHelper& board = SynthesisHelper::Instance();
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        board.DoTouchBegan(pointer);
    } else if (Input::PointerHeld()) {
        board.DoTouchMoved(Vec2(GameEntry::UICamera()->ScreenToWorldPoint({pointer, 0})));
    } else if (Input::PointerReleased()) {
        board.DoTouchEnded(pointer);
        if (m_setMenuView->IsShow) m_setMenuView->ShowMenu();
    }
}

}  // namespace Tarvok

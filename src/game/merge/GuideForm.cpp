/*
 * Shows one tutorial step: a text, a lit hole in the veil and a finger that loops a tap or a drag.
 * Two numbers steer it: viewData.GuideIndex picks text, rotation and light size, while m_progress,
 * the stored progress at opening, picks the gesture. Aim runs at opening and in each update,
 * renews m_dragFrom and m_dragTo for a drag, and builds a new sequence only when the gesture
 * changes; a running drag reads those ends as it plays.
 */
#include "game/merge/GuideForm.h"

#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/common/GMNotification.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr Color kShown{1, 1, 1, 1};
constexpr Color kFaded{1, 1, 1, 0};
const Vec4 kMargins{60};
const Vec4 kMarginsWithMark{60, 40, 60, 40};

// From what the finger holds to the middle of its picture.
const Vec2 kGrip{50, -50};
const Vec2 kTapRaised{173, -243};
const Vec2 kTapPressed{71, -92};
const Vec2 kOverBin{70, -100};
// Stand-ins for balls that are not on the board.
const Vec2 kSidewaysFrom{-100, -50};
constexpr float kSidewaysToX = 170;
const Vec3 kFirstCell{410, 940, 0};

// The light on a wide button, and on a square one or a cell.
const Vec2 kWideLight{520, 310};
const Vec2 kSquareLight{330, 330};

}  // namespace

bool GuideForm::CanLearnMerge() {
    const SynthesisHelper& board = SynthesisHelper::Instance();
    // A ball in the middle of a drag, merge or swap still counts towards a pair, so the lesson is
    // not given up while the player is doing it.
    return board.MergePair(true) || board.CheckCellIsEmpty(false);
}

int GuideForm::Progress() {
    return Preferences().GetInt(Constant::DataKey::guideIndex, 1);
}

void GuideForm::SetProgress(int guideIndex) {
    Preferences().SetInt(Constant::DataKey::guideIndex, guideIndex);
}

void GuideForm::CallBack(const PointerEvent& /*eventData*/) {
    UIExtension::CloseUIForm(UIExtension::GetUIForm(UIFormId::GuideForm));
}

void GuideForm::AddEventTriggerEvent(const Component& component, PointerEventType eventType,
                                     std::function<void(const PointerEvent&)> callback) {
    component.GetNode()->GetOrAddComponent<EventTrigger>()->AddListener(eventType, this, std::move(callback));
}

void GuideForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, finger, eventStop, describeText, fingerAni, TextBox, SkinMark, Pointer, m_veil, m_spotlight,
                m_secondLight);
}

void GuideForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    InitGuideData();
}

void GuideForm::InitGuideData() {
    // The order is the step number: step 3 reads the third entry, at index 2. ShowGuide and Aim
    // index this list, so it has to be filled before the form opens.
    guideDataList = {
        {{0, 0, 20}, "躲开黑墙！撞到会失败\n连续消除积木可以进入无敌", {0, 0}},
        {{540, 1200, 200}, "躲开黒墙！撞到会失败\n连续消除积木可以进入无敌", {0, -200}},
        {{0, 0, 180}, "使用快捷购买轻松买球", {0, -350}},
        {{0, 0, 0}, "拖动同级小球合成更高级的小球", {0, 250}},
        {{0, 0, 0}, "不需要的球，可以拖到回收桶  ", {0, -600}},
        {{0, 0, 0}, "从这里选择使用的小球", {0, 0}},
        {{0, 0, 0}, "从这里可以开始球球玩法！", {0, 350}},
        {{0, 0, 20}, "躲开黑墙！撞到会失败\n连续消除积木可以进入无敌", {0, 0}},
        {{0, 0, 20}, "继续合成功能，快来试一下吧！", {0, 0}},
    };
}

void GuideForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    eventStop->RaycastTarget = false;
    viewData = RequireUserData<GuideViewData>(userData);
    // Read before the store moves on, since the gesture and the mark go by the number at opening.
    // Opened at 4, the form keeps 4 here while the store already says 5.
    m_progress = Progress();
    ShowGuide(m_progress);
    SetProgress(m_progress + 1);
    // A gesture remembered from the last opening could make Aim return early, and the finger would
    // stand still, as OnClose has killed its sequence.
    m_gesture.reset();
    Aim();
    DataNodeHelper::Instance().SetValue(Constant::UI::IsGuide, true);
}

void GuideForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    Aim();
}

void GuideForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    sequence.Kill();
    DataNodeHelper::Instance().SetValue(Constant::UI::IsGuide, false);
    GMNotification::Instance().Push(this, Constant::Notification::EventId_Home, Constant::Notification::CloseGuide);
    // The ring of a tap may be cut off part way; at scale zero it does not stay in sight for the
    // next opening.
    for (Node* ring : fingerAni->GetNode()->Children())
        if (ring != Pointer->GetNode()) ring->SetLocalScale(Vec3(0));
}

void GuideForm::ShowGuide(int progress) {
    const GuideData& entry = guideDataList.at(viewData.GuideIndex - 1);
    describeText->SetText(entry.DescribeStr);
    TextBox->GetNode()->SetAnchoredPosition(entry.TextPos);

    const bool hasMark = progress == GuideStep::kRecycle;
    SkinMark->SetActive(hasMark);
    TextBox->SetPadding(hasMark ? kMarginsWithMark : kMargins);
    // The tower has to be seen whole.
    m_veil->SetActive(viewData.GuideIndex != GuideStep::kBlackPieces);
}

void GuideForm::Aim() {
    const int step = viewData.GuideIndex;
    const Vec3 control = viewData.Target ? viewData.Target->Position() : viewData.PointerPos;
    finger->SetPosition(control);
    finger->SetLocalEulerAngles(guideDataList.at(step - 1).PointerRotation);

    Gesture gesture = Gesture::Tap;
    if (m_progress == GuideStep::kMerge) {
        gesture = AimAtMerge();
    } else if (m_progress == GuideStep::kRecycle) {
        gesture = Gesture::Recycle;
        AimAtRecycle();
    }
    if (gesture == Gesture::Tap) {
        // The merge step gets here only when AimAtMerge has fallen back to a tap on its Target,
        // the quick purchase, hence the wide light.
        const bool isWide = step == GuideStep::kQuickBuy || step == GuideStep::kPlay || step == GuideStep::kMerge;
        Light(finger->Position(), finger->Position(), isWide ? kWideLight : kSquareLight);
    }

    // Starting again in each frame would hold the animation at its beginning. A drag's new ends
    // still reach the running sequence.
    if (gesture == m_gesture) return;
    m_gesture = gesture;
    sequence.Kill();
    if (gesture == Gesture::Tap)
        sequence = ShowTap();
    else if (gesture == Gesture::Merge)
        sequence = ShowDrag(/*moveSeconds*/ 0.75f, /*holdSeconds*/ 0.7f, /*fadeOutSeconds*/ 0.3f);
    else
        sequence = ShowDrag(/*moveSeconds*/ 1.25f, /*holdSeconds*/ 1.35f, /*fadeOutSeconds*/ 0.15f);
    sequence.SetLoops(Tween::kForever);
}

// From one ball to its twin, neighbours when the board has such a pair. Without a pair the finger shows where to buy a
// ball, as the first step did; with no room for one either, it moves sideways at the centre.
GuideForm::Gesture GuideForm::AimAtMerge() {
    const SynthesisHelper& board = SynthesisHelper::Instance();
    std::vector<BoardRules::PlacedBall> balls;
    for (const UICellEntity* cell : board.Cells())
        if (const UIBallEntity* ball = cell->OpenBall()) balls.push_back({ball->BallId(), cell->GetNode()->Position()});
    const auto pair = BoardRules::LessonPair(balls, GameEntry::Config().BallCount);
    // A tap needs a Target to point at, so without one the step goes on to the sideways drag even
    // when a cell is free.
    if (!pair && board.CheckCellIsEmpty(false) && viewData.Target) {
        finger->SetLocalEulerAngles(guideDataList.at(GuideStep::kQuickBuy - 1).PointerRotation);
        return Gesture::Tap;
    }
    // Aim has put the finger on the Target, if there is one. PointAt and InWorld convert through
    // fingerAni's node, so whatever moves that node has to come before them.
    finger->SetPosition(viewData.PointerPos);
    m_dragFrom = pair ? PointAt(Vec3(pair->first, 0)) : kSidewaysFrom + kGrip;
    m_dragTo = pair ? PointAt(Vec3(pair->second, 0)) : Vec2(kSidewaysToX, m_dragFrom.y);
    if (pair)
        LightPair(pair->first, pair->second, kSquareLight);
    else
        Light(InWorld(m_dragFrom), InWorld(m_dragTo), kSquareLight);
    return Gesture::Merge;
}

// From the first ball to the bin. A closed capsule cannot be dragged, so it is no ball here.
void GuideForm::AimAtRecycle() {
    Vec3 ball = kFirstCell;
    for (const UICellEntity* cell : SynthesisHelper::Instance().Cells())
        if (cell->OpenBall()) {
            ball = cell->GetNode()->Position();
            break;
        }
    m_dragFrom = PointAt(ball);
    m_dragTo = kOverBin;
    Light(finger->Position(), finger->Position(), kSquareLight);
}

void GuideForm::Light(Vec2 from, Vec2 to, Vec2 room) const {
    m_spotlight->SetPosition(Vec3((from + to) / 2.0f, 0));
    // Two equal points give a hole of just the room; points 266 apart on one axis give 330 by 596
    // with the square light.
    m_spotlight->SetSize(glm::abs(to - from) + room);
    m_secondLight->SetActive(false);
}

void GuideForm::LightPair(Vec2 from, Vec2 to, Vec2 room) const {
    if (BoardRules::AreNeighbours(from, to)) return Light(from, to, room);
    // This call comes first because Light switches the second light off.
    Light(from, from, room);
    m_secondLight->SetActive(true);
    m_secondLight->SetPosition(Vec3(to, 0));
    m_secondLight->SetSize(room);
}

Tween GuideForm::ShowTap() {
    constexpr float kMoveSeconds = 0.5f;
    constexpr float kRestSeconds = 0.2f;
    Node* hand = Pointer->GetNode();
    Pointer->SetColor(kShown);
    hand->SetAnchoredPosition(kTapRaised);
    // One round takes 0.5 + 0.2 + 0.5 + 0.2 = 1.4 seconds and ends raised, where it began, so that
    // the loop has no jump.
    return Tween::Sequence(this)
        .Append(TweenAnchoredPosition(hand, kTapPressed, kMoveSeconds).SetEase(Ease::InOutSine))
        .AppendCallback([this] { fingerAni->Play("guide_quan"); })
        .AppendInterval(kRestSeconds)
        .Append(TweenAnchoredPosition(hand, kTapRaised, kMoveSeconds).SetEase(Ease::InOutSine))
        .AppendInterval(kRestSeconds);
}

// The ends are read as it plays, so that the pointer keeps to them when they move.
Tween GuideForm::ShowDrag(float moveSeconds, float holdSeconds, float fadeOutSeconds) {
    constexpr float kFadeInSeconds = 0.15f;
    constexpr float kMoveStart = 0.25f;
    // The move overlaps the fades. For the merge a round lasts 0.15 + 0.7 + 0.3 = 1.15 seconds and
    // the move runs from 0.25 to 1.0, so the pointer starts to fade at 0.85, still moving. For the
    // bin the fade starts at 1.5, just as the move ends.
    const float roundSeconds = kFadeInSeconds + holdSeconds + fadeOutSeconds;
    Node* hand = Pointer->GetNode();
    Pointer->SetColor(kFaded);
    hand->SetAnchoredPosition(m_dragFrom);
    const auto move = [this, hand, roundSeconds, moveSeconds](float progress) {
        // The tween runs linear so that progress * roundSeconds is the time since the round began;
        // the easing is done here. The clamp keeps the pointer at the start until kMoveStart and
        // at the end after the move.
        const float moved = Eased(Ease::InOutSine, Clamp01((progress * roundSeconds - kMoveStart) / moveSeconds));
        hand->SetAnchoredPosition(glm::mix(m_dragFrom, m_dragTo, moved));
    };
    // The round ends transparent, so the jump back to the start is not seen.
    return Tween::Sequence(this)
        .Append(TweenColor(Pointer, kShown, kFadeInSeconds))
        .AppendInterval(holdSeconds)
        .Append(TweenColor(Pointer, kFaded, fadeOutSeconds))
        .Insert(0, Tween::Progress(this, roundSeconds, move).SetEase(Ease::Linear));
}

Vec2 GuideForm::PointAt(Vec3 worldPos) const {
    return Vec2(fingerAni->GetNode()->InverseTransformPoint(worldPos)) + kGrip;
}

Vec2 GuideForm::InWorld(Vec2 pointerPos) const {
    // Undoes PointAt: the grip comes off before the point leaves the node's space.
    return fingerAni->GetNode()->TransformPoint(Vec3(pointerPos - kGrip, 0));
}

TARVOK_COMPONENT(GuideForm)

}  // namespace Tarvok

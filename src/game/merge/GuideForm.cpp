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
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/DataNodeHelper.h"
#include "game/shell/Constant.h"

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
    TARVOK_BIND(binder, finger, eventStop, describeText, fingerAni, TextBox, SkinMark, Pointer, m_spotlight);
}

void GuideForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    InitGuideData();
}

void GuideForm::InitGuideData() {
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
    const int progress = Progress();
    ShowGuide(progress);
    SetProgress(progress + 1);

    if (progress == GuideStep::kRecycle)
        sequence = ShowRecycle();
    else
        sequence = progress == GuideStep::kMerge ? ShowMerge() : ShowTap();
    sequence.SetLoops(Tween::kForever);
    DataNodeHelper::Instance().SetValue(Constant::UI::IsGuide, true);
}

void GuideForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    sequence.Kill();
    DataNodeHelper::Instance().SetValue(Constant::UI::IsGuide, false);
    GMNotification::Instance().Push(this, Constant::Notification::EventId_Home, Constant::Notification::CloseGuide);
    for (Node* ring : fingerAni->GetNode()->Children())
        if (ring != Pointer->GetNode()) ring->SetLocalScale(Vec3(0));
}

void GuideForm::ShowGuide(int progress) {
    const GuideData& entry = guideDataList.at(viewData.GuideIndex - 1);
    finger->SetPosition(viewData.PointerPos);
    finger->SetLocalEulerAngles(entry.PointerRotation);
    describeText->SetText(entry.DescribeStr);
    TextBox->GetNode()->SetAnchoredPosition(entry.TextPos);

    const bool hasMark = progress == GuideStep::kRecycle;
    SkinMark->SetActive(hasMark);
    TextBox->SetPadding(hasMark ? kMarginsWithMark : kMargins);

    // The tower has to be seen whole.
    const int step = viewData.GuideIndex;
    m_spotlight->SetActive(step != GuideStep::kBlackPieces);
    const bool isWide = step == GuideStep::kQuickBuy || step == GuideStep::kPlay;
    Light(viewData.PointerPos, viewData.PointerPos, isWide ? kWideLight : kSquareLight);
}

void GuideForm::Light(Vec2 from, Vec2 to, Vec2 room) const {
    m_spotlight->SetPosition(Vec3((from + to) / 2.0f, 0));
    m_spotlight->SetSize(glm::abs(to - from) + room);
}

Tween GuideForm::ShowTap() {
    constexpr float kMoveSeconds = 0.5f;
    constexpr float kRestSeconds = 0.2f;
    Node* hand = Pointer->GetNode();
    Pointer->SetColor(kShown);
    hand->SetAnchoredPosition(kTapRaised);
    return Tween::Sequence(this)
        .Append(TweenAnchoredPosition(hand, kTapPressed, kMoveSeconds).SetEase(Ease::InOutSine))
        .AppendCallback([this] { fingerAni->Play("guide_quan"); })
        .AppendInterval(kRestSeconds)
        .Append(TweenAnchoredPosition(hand, kTapRaised, kMoveSeconds).SetEase(Ease::InOutSine))
        .AppendInterval(kRestSeconds);
}

Tween GuideForm::ShowMerge() {
    const std::vector<UICellEntity*> cells = SynthesisHelper::Instance().GetActiveUIBallEntity();
    const bool hasTwo = cells.size() >= 2;
    const Vec2 from = hasTwo ? PointAt(cells[0]->GetNode()->Position()) : kSidewaysFrom + kGrip;
    const Vec2 to = hasTwo ? PointAt(cells[1]->GetNode()->Position()) : Vec2(kSidewaysToX, from.y);
    const Node* space = fingerAni->GetNode();
    Light(space->TransformPoint(Vec3(from - kGrip, 0)), space->TransformPoint(Vec3(to - kGrip, 0)), kSquareLight);
    return ShowDrag(from, to, /*moveSeconds*/ 0.75f, /*holdSeconds*/ 0.7f, /*fadeOutSeconds*/ 0.3f);
}

Tween GuideForm::ShowRecycle() {
    const std::vector<UICellEntity*> cells = SynthesisHelper::Instance().GetActiveUIBallEntity();
    const Vec2 from = PointAt(cells.empty() ? kFirstCell : cells.front()->GetNode()->Position());
    return ShowDrag(from, kOverBin, /*moveSeconds*/ 1.25f, /*holdSeconds*/ 1.35f, /*fadeOutSeconds*/ 0.15f);
}

Tween GuideForm::ShowDrag(Vec2 from, Vec2 to, float moveSeconds, float holdSeconds, float fadeOutSeconds) {
    constexpr float kFadeInSeconds = 0.15f;
    constexpr float kMoveStart = 0.25f;
    Pointer->SetColor(kFaded);
    Pointer->GetNode()->SetAnchoredPosition(from);
    return Tween::Sequence(this)
        .AppendCallback([this, from] { Pointer->GetNode()->SetAnchoredPosition(from); })
        .Append(TweenColor(Pointer, kShown, kFadeInSeconds))
        .AppendInterval(holdSeconds)
        .Append(TweenColor(Pointer, kFaded, fadeOutSeconds))
        .Insert(kMoveStart, TweenAnchoredPosition(Pointer->GetNode(), to, moveSeconds).SetEase(Ease::InOutSine));
}

Vec2 GuideForm::PointAt(Vec3 worldPos) const {
    return Vec2(fingerAni->GetNode()->InverseTransformPoint(worldPos)) + kGrip;
}

TARVOK_COMPONENT(GuideForm)

}  // namespace Tarvok

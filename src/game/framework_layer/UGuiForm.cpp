/*
 * Carries a form from its first set-up through opening, sorting and closing. OnInit collects the
 * canvas and canvas group that the later steps rely on, and notes the template's sorting order
 * before any depth change alters it. Close sets IsLeave, and the fade makes the canvas group
 * inactive; OnOpen resets both, so the same form can open again.
 */
#include "game/framework_layer/UGuiForm.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/UGuiGroupHelper.h"
#include "game/framework_layer/UIExtension.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr Vec2 kNotchBottom{0, 16};
constexpr Vec2 kNotchTop{0, 64};

// The background reaches back out, to cover the whole screen.
void KeepClearOfNotch(Node& form) {
    // Insets the form by 16 below and 64 above. A background with zero offsets then gets -16 and
    // 64, which cancels the inset.
    form.SetOffsets(kNotchBottom, -kNotchTop);
    if (Node* background = form.Find("bgImage"))
        background->SetOffsets(background->OffsetMin() - kNotchBottom, background->OffsetMax() + kNotchTop);
}

void Flatten(Node& node) {
    node.SetLocalPosition({Vec2(node.LocalPosition()), 0});
}

}  // namespace

void UGuiForm::Bind(Binder& binder) {
    UIFormLogic::Bind(binder);
    // A lambda, so that the handler uses the default argument and a button gets the fade.
    binder.Handle("Close", [this] { Close(); });
    TARVOK_HANDLER(binder, OpenUIForm);
}

void UGuiForm::OnInit(const UserData& /*userData*/) {
    Node& node = *GetNode();
    m_CachedCanvas = node.GetOrAddComponent<Canvas>();
    m_CachedCanvas->OverrideSorting = true;
    m_originalDepth = Depth();
    m_CanvasGroup = node.GetOrAddComponent<CanvasGroup>();
    node.Stretch();
    if (DataNodeHelper::Instance().GetValue(Constant::Setting::IsIphoneX, false)) KeepClearOfNotch(node);
}

void UGuiForm::OnOpen(const UserData& /*userData*/) {
    Flatten(*GetNode());
    Flatten(*GetNode()->Parent());
    IsLeave = false;
    m_CanvasGroup->Interactable = true;
}

int UGuiForm::Depth() const {
    return m_CachedCanvas->SortingOrder();
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Subtracting the current order makes this a shift. If the group part is 2000, the place 3 and
    // both template and current order 5, delta is 2300: a child canvas at 7 goes to 2307 and keeps
    // its distance from the form. Repeating the call with the same depths shifts nothing.
    const int delta =
        uiGroupDepth * UGuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor + m_originalDepth - Depth();
    for (Canvas* canvas : GetNode()->GetComponentsInChildren<Canvas>())
        canvas->SetSortingOrder(canvas->SortingOrder() + delta);
}

void UGuiForm::Close(bool ignoreFade) {
    IsLeave = true;
    // Has to come before the fade starts, or it would stop that too. It also drops an action still
    // pending from WaitClose.
    StopAllRoutines();
    const auto* animator = GetComponent<Animator>();
    if (!ignoreFade && animator && animator->IsLive() && animator->HasClip("FormOut"))
        StartRoutine(CloseAfterFade());
    else
        GameEntry::UI().CloseUIForm(this);
}

// Its buttons are dead meanwhile, or a second tap would pay a reward again.
Routine UGuiForm::CloseAfterFade() {
    m_CanvasGroup->Interactable = false;
    auto* animator = GetComponent<Animator>();
    animator->Play("FormOut");
    co_await Seconds(animator->CurrentLength());
    GameEntry::UI().CloseUIForm(this);
}

// With no time to wait, the action is dropped without running. Neither branch sets IsLeave or
// plays the fade.
void UGuiForm::WaitClose(float waitTime, std::function<void()> action) {
    StopAllRoutines();
    if (waitTime <= 0)
        GameEntry::UI().CloseUIForm(this);
    else
        StartRoutine(OpenWait(waitTime, std::move(action)));
}

Routine UGuiForm::OpenWait(float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    if (action) action();
}

void UGuiForm::OpenUIForm(int formId) {
    UIExtension::OpenUIForm(formId);
}

void UGuiForm::CloseUIForm(Node* uiFormObject) {
    // The object is dereferenced at once, so it must not be null.
    UIExtension::CloseUIForm(uiFormObject->GetComponent<UGuiForm>());
}

}  // namespace Tarvok

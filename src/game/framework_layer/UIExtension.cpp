/*
 * Opens, finds, counts and closes forms by id, and fades, scales and slides interface values over
 * time. An id leads to a row of the UIForm table, the row to an asset name, and the UI component
 * knows forms by that name. The overloads that take a UIFormId cast it and forward to those that
 * take an int. The three routines at the end differ only in the value they set and share Glide for
 * the timing.
 */
#include "game/framework_layer/UIExtension.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/framework_layer/UGuiGroupHelper.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/AssetRows.h"

namespace Tarvok::UIExtension {
namespace {

const DRUIForm* RowOf(int uiFormId) {
    return GameEntry::DataTable().GetDataRow<DRUIForm>(uiFormId);
}

void WarnOfMissingRow(const std::string& id) {
    Log::Warning("Can not load UI form '{}' from data table.", id);
}

// A missing row and an unknown group both give null without a warning, so asking whether a form is
// open stays quiet.
UIFormLogic* Find(int uiFormId, std::string_view uiGroupName) {
    const DRUIForm* row = RowOf(uiFormId);
    if (!row) return nullptr;
    const std::string assetName = AssetUtility::GetUIFormAsset(row->AssetName);
    if (uiGroupName.empty()) return GameEntry::UI().GetUIForm(assetName);
    const UIGroup* group = GameEntry::UI().GetUIGroup(uiGroupName);
    return group ? group->GetUIForm(assetName) : nullptr;
}

// Time advances before each step, so the first frame already moves: from 0 to 1 in 0.5 seconds
// with frames of 0.25 gives 0.5, then 1. The function is held by reference, so callers must keep
// it alive until the routine ends, as those below do by awaiting it.
Routine Glide(float from, float to, float duration, const std::function<void(float)>& apply) {
    for (float time = 0; time < duration;) {
        time += Clock::DeltaTime();
        apply(Lerp(from, to, time / duration));
        co_await EndOfFrame();
    }
    // Lands exactly on the target whatever the frame times were. A duration of zero or less comes
    // straight here.
    apply(to);
}

}  // namespace

std::optional<int> OpenUIForm(UIFormId uiFormId, UserData userData) {
    return OpenUIForm(static_cast<int>(uiFormId), std::move(userData));
}

std::optional<int> OpenUIForm(int uiFormId, UserData userData) {
    const DRUIForm* row = RowOf(uiFormId);
    if (!row) {
        WarnOfMissingRow(std::to_string(uiFormId));
        return std::nullopt;
    }
    UIComponent& ui = GameEntry::UI();
    const std::string assetName = AssetUtility::GetUIFormAsset(row->AssetName);
    // Loading is checked as well as open, or two quick calls would open a single-instance form
    // twice.
    if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(assetName) || ui.HasUIForm(assetName))) return std::nullopt;
    return ui.OpenUIForm(assetName, row->UIGroupName, row->PauseCoveredUIForm, std::move(userData));
}

bool HasUIForm(UIFormId uiFormId, std::string_view uiGroupName) {
    return HasUIForm(static_cast<int>(uiFormId), uiGroupName);
}

bool HasUIForm(int uiFormId, std::string_view uiGroupName) {
    return Find(uiFormId, uiGroupName) != nullptr;
}

UGuiForm* GetUIForm(UIFormId uiFormId, std::string_view uiGroupName) {
    return GetUIForm(static_cast<int>(uiFormId), uiGroupName);
}

UGuiForm* GetUIForm(int uiFormId, std::string_view uiGroupName) {
    // A form that isn't a UGuiForm comes out as null, so HasUIForm can be true where this finds
    // nothing.
    return dynamic_cast<UGuiForm*>(Find(uiFormId, uiGroupName));
}

std::vector<UIFormLogic*> GetUIForms(UIFormId uiFormId) {
    return GetUIForms(static_cast<int>(uiFormId));
}

std::vector<UIFormLogic*> GetUIForms(int uiFormId) {
    const DRUIForm* row = RowOf(uiFormId);
    if (row) return GameEntry::UI().GetUIForms(AssetUtility::GetUIFormAsset(row->AssetName));
    // The cast lets the log show the form's name. An id without a name is logged as its number.
    WarnOfMissingRow(ToString(static_cast<UIFormId>(uiFormId)));
    return {};
}

void CloseUIForm(UGuiForm* uiForm) {
    GameEntry::UI().CloseUIForm(uiForm);
}

int GetIUIGroup() {
    return GetIUIGroup(UIGroupName::Middle) + GetIUIGroup(UIGroupName::Middle2);
}

int GetIUIGroup(std::string_view uiGroupName) {
    const UIGroup* group = GameEntry::UI().GetUIGroup(uiGroupName);
    // An unknown group counts as empty.
    return group ? group->UIFormCount() : 0;
}

Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration) {
    const std::function<void(float)> apply = [&](float now) { canvasGroup->SetAlpha(now); };
    co_await Glide(canvasGroup->Alpha(), alpha, duration, apply);
}

Routine SclaeTo(Ref<CanvasGroup> canvasGroup, float value, float duration) {
    const std::function<void(float)> apply = [&](float now) { canvasGroup->GetNode()->SetLocalScale(Vec3(now)); };
    // Starts from the x scale alone and sets all three axes alike, so a node scaled unevenly
    // becomes uniform at the first step.
    co_await Glide(canvasGroup->GetNode()->LocalScale().x, value, duration, apply);
}

Routine SmoothValue(Ref<Slider> slider, float value, float duration) {
    const std::function<void(float)> apply = [&](float now) { slider->SetValue(now); };
    co_await Glide(slider->Value(), value, duration, apply);
}

}  // namespace Tarvok::UIExtension

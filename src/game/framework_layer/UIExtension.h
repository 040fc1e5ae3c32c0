#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/framework_layer/UGuiForm.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {

class Slider;

// Opens, finds and closes forms by id.
namespace UIExtension {

// Gives the opening's serial id; nothing when the id has no row, or a single-instance form is open or loading.
// The form opens in a later frame.
std::optional<int> OpenUIForm(UIFormId uiFormId, UserData userData = {});
std::optional<int> OpenUIForm(int uiFormId, UserData userData = {});

// A form that is still loading does not count.
bool HasUIForm(UIFormId uiFormId, std::string_view uiGroupName = {});
bool HasUIForm(int uiFormId, std::string_view uiGroupName = {});
UGuiForm* GetUIForm(UIFormId uiFormId, std::string_view uiGroupName = {});
UGuiForm* GetUIForm(int uiFormId, std::string_view uiGroupName = {});
template <class Form>
Form* GetUIForm(UIFormId uiFormId) {
    return dynamic_cast<Form*>(GetUIForm(uiFormId));
}
std::vector<UIFormLogic*> GetUIForms(UIFormId uiFormId);
std::vector<UIFormLogic*> GetUIForms(int uiFormId);

// Does nothing for null, so it can be given what GetUIForm found.
void CloseUIForm(UGuiForm* uiForm);

// How many forms are open in the two groups of dialogs, or in that group.
int GetIUIGroup();
int GetIUIGroup(std::string_view uiGroupName);

// From the present value, at an even pace. The caller starts the routine.
Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration);
Routine SclaeTo(Ref<CanvasGroup> canvasGroup, float value, float duration);
Routine SmoothValue(Ref<Slider> slider, float value, float duration);

}  // namespace UIExtension
}  // namespace Tarvok

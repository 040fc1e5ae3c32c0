#pragma once

#include <string>

#include "framework/UserData.h"
#include "game/framework_layer/Singletons.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {

struct UIData;

// Opens the forms that several parts of the game open; the tower's StageForms opens those of a stage, and
// HomeLayer itself the home screen. A form finds its
// user data by value, as it was given here.
class UiManager : public TKInstance<UiManager> {
public:
    // The id of the new ball, as text.
    void ShowGetBallLayer(std::string userData);
    void ShowUFOForm();
    void ShowSettingForm();
    void ShowFeedbackForm();
    void ShoProposalForm();
    void ShowFreeUpdataDialog(const UIData& data);
    void ShowCapsuleDialog(const UIData& data);
    void ShowDialog(UIFormId uiFormId, UserData data = {});
    // The toast.
    void ShowMsgForm(std::string data);
    void ShowPlayerLevelupDialog(UserData data = {});
    void ShowIncomeSpeedDialog(const UIData& data);
    void ShowMailDialog();
};

}  // namespace Tarvok

#pragma once

#include <string>

#include "framework/UserData.h"
#include "game/framework_layer/Singletons.h"
#include "game/framework_layer/UIFormId.h"

namespace Tarvok {

struct UIData;

// Opens the forms that several parts of the game open. A form finds its user data by value, as it was given here.
class UiManager : public TKInstance<UiManager> {
public:
    // The play screen, and the completion banner with it.
    void ShowBattleScene();
    // Pays what the stage that has just ended earned, unless `isPaid`, and opens the result.
    void ShowBattleResult(bool isPaid = false);
    void ShowHomeLayer();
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

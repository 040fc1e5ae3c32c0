#pragma once

#include <functional>
#include <string>

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Button;
class InputField;
class Text;

// Sends the player's suggestions to the game server: three on each server day, of which the first pays diamonds.
class ProposalForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnCloseClick();
    void OnSendClick();
    void SendSuggestion(const std::string& context, std::function<void(bool isAccepted)> action);
    // Fetches the address "SuggestionUrl" of the settings' NetConfigs with the text appended, and hands the reply to
    // the action. A failure is only logged. The caller starts the routine.
    Routine PostSuggestion(std::string postData, std::function<void(const std::string& reply)> action);

protected:
    void OnOpen(const UserData& userData) override;

private:
    void CountAccepted(int sentBefore);

    Ref<Text> inputText;
    Ref<InputField> inputField;
    Ref<Button> sendButton;
    // Lasts until the answer, even into another opening: a second request would be dropped unheard.
    bool _isSending = false;
};

}  // namespace Tarvok

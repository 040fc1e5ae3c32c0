#pragma once

#include "engine/core/Timer.h"
#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Text;

// The toast: it shows the text that it is opened with, and closes by itself.
class ShowMsgForm final : public UGuiForm {
public:
    // From now on, while the owner lasts, tells the player of trouble with the save file, one toast after another.
    static void ShowSaveNotices(Owner owner);

    void Bind(Binder& binder) override;

private:
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

    Ref<Text> messageText;
    Timer m_closing;
};

}  // namespace Tarvok

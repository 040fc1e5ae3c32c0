#pragma once

#include <vector>

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Button;
class Text;
struct GMEventArgs;

// Switches music, interface sounds and vibration, shows the login, and leads to suggestions and the debug panel.
class SettingForm : public UGuiForm {
public:
    static constexpr const char* OpenButtonName = "Setting/set_kaiqianniu_1";
    static constexpr const char* CloseButtonName = "Setting/set_guanbianniu_1";

    void Bind(Binder& binder) override;

    void SetLoginStatus();
    void OnCloseClick();
    void OnMusicClick();
    void OnSoundClick();
    void OnShakeClick();
    void OnFeedbackClick();
    void OnCheat();
    void OnBindLoginEvent();

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    // The caption of a toggle that is on, then of one that is off.
    using Captions = std::vector<Ref<Text>>;

    static void DrawToggle(const Button& button, const Captions& captions, bool isOn);
    void OnEventHandle(const GMEventArgs& args);

    Ref<Button> m_MusicBtn;
    Ref<Button> m_SoundBtn;
    Ref<Button> m_ShakeBtn;
    Captions musicTexts;
    Captions soundTexts;
    Captions shakeTexts;
    Ref<Node> m_accountRow;
    Ref<Button> mLoginBtn;
    Ref<Text> mNickName;
    Ref<Node> mLoginInfoNode;
    Ref<Button> m_cheatButton;
};

}  // namespace Tarvok

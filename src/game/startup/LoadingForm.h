#pragma once

#include <string>
#include <vector>

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Slider;
class Text;
struct GMEventArgs;
struct LoadDataTableFailureEventArgs;
struct OpenUIFormFailureEventArgs;
struct ShowEntityFailureEventArgs;

// The title screen, from the first frame until the home screen is ready behind it, with the login panel.
// It lives in the scene: nothing opens or closes it as a form.
class LoadingForm final : public UGuiForm {
public:
    void OnTouristLoginEvent();
    void OnLoginEvent();

    void Bind(Binder& binder) override;

private:
    using NotificationHandler = void (LoadingForm::*)(const GMEventArgs&);

    void Start() override;
    void Update() override;

    // The first tower stands.
    void OnEventHandle(const GMEventArgs& args);
    // The board, or the player's downloaded data, is ready.
    void OnClose(const GMEventArgs& args);
    using UGuiForm::OnClose;
    void OnLoginResult(const GMEventArgs& args);
    void OnTableFailed(const LoadDataTableFailureEventArgs& args);
    void OnFormFailed(const OpenUIFormFailureEventArgs& args);
    void OnEntityFailed(const ShowEntityFailureEventArgs& args);
    void NameFile(const std::string& assetName);
    void NameFailure(const std::string& name);
    bool NeedsLogin() const;
    void ShowInPlaceOfBar(Node* panel);

    Ref<Slider> LoadingSlider;
    Ref<Node> m_loadingTextIamge;
    Ref<Node> m_loginObjcet;
    Ref<Node> m_loginFailedNote;
    Ref<Node> m_failurePanel;
    Ref<Text> m_failureHeading;
    Ref<Text> m_failedNames;
    float loadingPro = 0;  // frames since the start
    bool mIsShowLogin = false;
    bool m_tableFailed = false;
    std::vector<std::string> m_failed;  // tables and files, in the order they failed
};

}  // namespace Tarvok

#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

class Image;

// The home screen's drawer, which slides in from the left edge with the ways to settings, suggestions and mail.
class SetMenuView : public Component {
public:
    // Changes when a slide ends.
    bool IsShow = false;

    void Bind(Binder& binder) override;

    // Shows or hides the dots that tell of waiting mail.
    void SetRedStatus(bool isShow);
    // Opens the closed menu and closes the open one; ignored during a slide.
    void ShowMenu();

    void OnMenuButton();
    void OnSettingBtn();
    void OnFeedbackButton();
    void OnMailButton();

private:
    static constexpr float m_endPosX = -155;
    static constexpr float m_moveTime = 0.5f;

    void Start() override;

    Ref<Image> m_RedImage1;
    Ref<Image> m_RedImage2;
    bool m_isTuuch = false;
};

}  // namespace Tarvok

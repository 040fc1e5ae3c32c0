/*
 * Slides the drawer in and out and opens the form behind the pressed entry. The entry handlers go
 * through OnMenuButton, which plays the click and toggles the drawer, so choosing an entry also
 * closes the open drawer. During a slide the toggle is ignored, but the form is still asked for.
 */
#include "game/features/settings/SetMenuView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/Image.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/SoundExtension.h"

namespace Tarvok {

TARVOK_COMPONENT(SetMenuView)

void SetMenuView::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, m_RedImage1, m_RedImage2);
    TARVOK_HANDLER(binder, OnMenuButton);
    TARVOK_HANDLER(binder, OnSettingBtn);
    TARVOK_HANDLER(binder, OnFeedbackButton);
    TARVOK_HANDLER(binder, OnMailButton);
}

void SetMenuView::Start() {
    IsShow = false;
    SetRedStatus(false);
}

void SetMenuView::SetRedStatus(bool isShow) {
    m_RedImage1->SetActive(isShow);
    m_RedImage2->SetActive(isShow);
}

void SetMenuView::ShowMenu() {
    // The flag marks a slide under way: the first call sets it and goes on, and later ones return
    // here until OnComplete clears it.
    if (std::exchange(m_isTuuch, true)) return;
    const bool opens = !IsShow;
    const Vec2 target(opens ? 0 : m_endPosX, GetNode()->AnchoredPosition().y);
    TweenAnchoredPosition(GetNode(), target, m_moveTime).SetEase(Ease::OutCubic).OnComplete([this, opens] {
        IsShow = opens;
        m_isTuuch = false;
    });
}

void SetMenuView::OnMenuButton() {
    SoundExtension::PlayUISound(UISoundId::Click);
    ShowMenu();
}

void SetMenuView::OnSettingBtn() {
    OnMenuButton();
    UiManager::Instance().ShowSettingForm();
}

void SetMenuView::OnFeedbackButton() {
    OnMenuButton();
    UiManager::Instance().ShoProposalForm();
}

void SetMenuView::OnMailButton() {
    SetRedStatus(false);
    OnMenuButton();
    UiManager::Instance().ShowMailDialog();
}

}  // namespace Tarvok

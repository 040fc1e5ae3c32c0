#pragma once

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Animator;
class Image;
class Text;

// Offers a revive for a few seconds after a death. Then the stage starts over, or in endless play ends.
class BlackMaskForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // The ball comes back invincible.
    void Resurgence(bool ByAd);

private:
    static constexpr float m_Speed = 0.2f;  // the share of the ring that goes in a second

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnReviveBtnClick();
    void ReviveByProp();
    void ReviveByAd();
    // Starts the stage over; gives it up.
    void OnBgBtnClick();
    void OnBackMergeBtnClick();
    void SetScore();

    Ref<Image> Slider;
    Ref<Node> VideoIcon, PropIcon, ContinueButton;
    Ref<Text> EndButtonText;
    Ref<Animator> m_animator;
    bool IsWatchingAd = false;  // stays set after one that failed, so that the player can choose again at leisure
};

}  // namespace Tarvok

#pragma once

#include <vector>

#include "game/framework_layer/UGuiForm.h"

// The three small forms that show the power of a streak. None takes a press.
namespace Tarvok {

class Animator;
class Image;
class ParticleSystem;
enum class BallBattleState;

// The power gauge. Floors fill it; it drains it, and makes the ball invincible for a while when it is full.
class TimerForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

private:
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void SpendInvincibility(float elapseSeconds);
    // Shows the amount and acts on it.
    void SetCountDownImageFillAmount(float amount);
    // Switches invincibility on or off.
    void SetCountDownImage(BallBattleState state);
    void OnInvincible();
    static void PlayTipTween(int index);
    static void PlayInvincibleEffect();
    void CloseTimerForm();

    Ref<Image> CountDownImage;
    Ref<Node> ExclamationMark;
    float m_InvincibleTimer = 0;
};

// What rushes over the screen while the ball is invincible.
class InvincibleForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;
    void PlayParticleWithOutFg();
    void StopParticle();
    static void SetInvincibleMask(bool active);

private:
    static constexpr int m_NeedAutoSizeParticleIndex = 1;  // the effect that is measured in screen widths

    void OnOpen(const UserData& userData) override;

    std::vector<Ref<ParticleSystem>> InvincibleParticle;
    Ref<Node> Effects;
    Ref<Node> SweetheartEffects;  // in place of Effects for the sweetheart ball
};

// A short cheer. It opens with the number of its first tip and stays open for the rest of the run.
class TipForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // A tip that comes while another plays is dropped.
    void PlayTween(int index);

private:
    void OnInit(const UserData& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    void HideWhenTweenOver();

    Ref<Animator> Anim;
    Ref<Tarvok::ParticleSystem> ParticleSystem;
    bool m_IsPlaying = false;
};

}  // namespace Tarvok

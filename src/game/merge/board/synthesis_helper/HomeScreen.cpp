/*
 * Connects the board with the home screen: it keeps the pointer to the home layer, tracks whether
 * the player can see it and passes requests on to it. The pointer may be null, and the forwarding
 * methods then do nothing. CloseGuide also lives here and can advance the tutorial before it
 * closes its form.
 */
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UIEffectEntity.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/GuideForm.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/shell/Constant.h"

namespace Tarvok {
namespace {

constexpr float kButtonsReturnSeconds = 0.5f;

}  // namespace

void SynthesisHelper::SetHomeLayer(HomeLayer* homeLayer) {
    m_HomeLayer = homeLayer;
}

void SynthesisHelper::OnHomeLayerOpen() {
    m_isHomeLayer = true;
    ++m_openHomeCount;
}

// Wider than m_isHomeLayer, which is also false while the buttons are hidden on an active home
// screen.
bool SynthesisHelper::IsHomeActive() const {
    return m_HomeLayer && m_HomeLayer->GetNode()->IsActive();
}

void SynthesisHelper::ShowHomeLayerButton(bool show) {
    if (!m_HomeLayer) return;
    m_HomeLayer->Anim->Play(show ? "Show" : "Hide");
    // Cancelled in both cases. Otherwise a show followed quickly by a hide would turn the flag on
    // again half a second later.
    m_buttonsReturn.Cancel();
    // Reads the state when the timer fires, since the home screen may have closed in the meantime.
    if (show)
        m_buttonsReturn = Timer::After(this, kButtonsReturnSeconds, [this] { m_isHomeLayer = IsHomeActive(); });
    else
        m_isHomeLayer = false;
}

void SynthesisHelper::SwitchHomeLayerDetectTouch(bool detect) {
    if (m_HomeLayer) m_HomeLayer->SwitchDetectTouch(detect);
}

void SynthesisHelper::CheckOffline() {
    Log::Warning("离线收益!");  // the framework's log, untagged
    OfflineIncome::Return();    // Update measures it and offers it
}

void SynthesisHelper::CheckPopMsg(const std::string& text) {
    if (m_HomeLayer) m_HomeLayer->SetPopMsgForm(text, true);
}

void SynthesisHelper::CheckPopEventPrize(const PrizeInfo& prize) {
    if (m_HomeLayer) m_HomeLayer->SetPopSingleGet(prize, true);
}

void SynthesisHelper::CheckPopEventMultiPrize(const std::vector<PrizeInfo>& prizeList) {
    if (m_HomeLayer) m_HomeLayer->SetPopMultiGet(prizeList, true);
}

void SynthesisHelper::SetDoubleTime(int seconds, bool isInit) {
    if (m_HomeLayer) m_HomeLayer->SetDoubleTime(seconds, isInit);
}

void SynthesisHelper::ShowMoneyEffect(bool play) {
    if (m_HomeLayer) m_HomeLayer->ShowMoneyEffect(play);
}

void SynthesisHelper::CloseGuide(int step, bool warp) {
    const int reached = GuideForm::Progress();
    // For step 5, a progress of 3 jumps to 5 with warp and returns without it. A progress of 5
    // goes on to close the form, and a progress of 7 returns either way.
    if (reached < step && warp)
        GuideForm::SetProgress(step);
    else if (reached != step)
        return;
    UGuiForm* guide = UIExtension::GetUIForm(UIFormId::GuideForm);
    // Only the closing depends on this. A progress set above stays, even if no form is open.
    if (!guide || !DataNodeHelper::Instance().GetValue(Constant::UI::IsGuide, false)) return;
    Log::Warning("引导测试：关闭引导第{}步", step);  // the framework's log, untagged
    UIExtension::CloseUIForm(guide);
}

void SynthesisHelper::ShowUIEffect(int effectId, Vec3 position) {
    EntityExtension::ShowUIEffect(
        std::make_shared<UIEffectData>(EntityExtension::GenerateSerialId(), effectId, position));
}

}  // namespace Tarvok

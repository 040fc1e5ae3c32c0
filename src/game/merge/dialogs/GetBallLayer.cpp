#include "game/merge/dialogs/GetBallLayer.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/StringUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {

TARVOK_COMPONENT(GetBallLayer)

void GetBallLayer::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_HANDLER(binder, OnPlayEvent);
    TARVOK_HANDLER(binder, OnReceive);
}

void GetBallLayer::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const auto* ballId = UserDataAs<std::string>(userData);
    m_ballId = RequireNumber<int>(ballId ? *ballId : "");
    SetRevealed(false);
    for (const char* image : {"BallImage1", "BallImage2"})
        BallDisplay::ShowIcon(Get<Image>(image), BallDisplay::Row(m_ballId - 1), true);
    GameEntry::SDK().OnEvent(AnalyticsEvent::NewBallDialogOpened);
    SoundExtension::PlayBallSound(PlayerService::Instance().GetCurrentBallId(), BallSoundSlot::Unlocknewball);
}

void GetBallLayer::OnPlayEvent() {
    SoundExtension::PlayUISound(UISoundId::Click);
    const DRBall& ball = BallDisplay::Row(m_ballId);
    BallDisplay::ShowIcon(Get<Image>("BallImage1"), ball, true);
    Get<Text>("BallNameText")->SetText(ball.BallName);
    Get<Text>("BallDesText")->SetText(StringUtils::Wrap(ball.Describe));
    SetRevealed(true);
    PlayParticleSystem("EF_caidai");
}

void GetBallLayer::SetRevealed(bool revealed) const {
    GetGameObject("BallImage2")->SetActive(!revealed);
    GetGameObject("BallNameText")->SetActive(revealed);
    GetGameObject("BallDesText")->SetActive(revealed);
}

void GetBallLayer::OnReceive() {
    SynthesisHelper::Instance().SetUserBall(m_ballId, false, true);
    SoundExtension::PlayUISound(UISoundId::Click);
    Close(true);
}

}  // namespace Tarvok

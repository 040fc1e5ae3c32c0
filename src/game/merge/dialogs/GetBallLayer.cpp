/*
 * Plays the reveal of a ball in steps linked by m_ballId. Opening shows the ball one id below it
 * twice, OnPlayEvent puts the new ball and its texts in their place, and OnReceive makes it the
 * player's ball and closes.
 */
#include "game/merge/dialogs/GetBallLayer.h"

#include "engine/core/Strings.h"
#include "engine/render/ParticleSystem.h"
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
    TARVOK_BIND(binder, BallImage1, BallImage2, BallNameText, BallDesText, EF_caidai);
    TARVOK_HANDLER(binder, OnPlayEvent);
    TARVOK_HANDLER(binder, OnReceive);
}

void GetBallLayer::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    m_ballId = RequireNumber<int>(RequireUserData<std::string>(userData));
    // Undoes an earlier reveal, should the same instance be opened again.
    SetRevealed(false);
    // For ball 8 both images show ball 7, so the id given on opening needs a ball one below it.
    for (Image* image : {BallImage1.Get(), BallImage2.Get()})
        BallDisplay::ShowIcon(image, BallDisplay::Row(m_ballId - 1), true);
    GameEntry::SDK().OnEvent(AnalyticsEvent::NewBallDialogOpened);
    SoundExtension::PlayBallSound(PlayerService::Instance().GetCurrentBallId(), BallSoundSlot::Unlocknewball);
}

void GetBallLayer::OnPlayEvent() {
    SoundExtension::PlayUISound(UISoundId::Click);
    const DRBall& ball = BallDisplay::Row(m_ballId);
    BallDisplay::ShowIcon(BallImage1.Get(), ball, true);
    BallNameText->SetText(ball.BallName);
    BallDesText->SetText(StringUtils::Wrap(ball.Describe));
    SetRevealed(true);
    EF_caidai->Play();
}

void GetBallLayer::SetRevealed(bool revealed) const {
    // BallImage1 is not switched, as it is needed in both states: first as one of the old pair,
    // then as the new ball.
    BallImage2->SetActive(!revealed);
    BallNameText->SetActive(revealed);
    BallDesText->SetActive(revealed);
}

void GetBallLayer::OnReceive() {
    SynthesisHelper::Instance().SetUserBall(m_ballId, false, true);
    SoundExtension::PlayUISound(UISoundId::Click);
    Close(true);
}

}  // namespace Tarvok

/*
 * Turns two buttons into one answer for the caller: the plain one answers at once, the other only
 * after the advertisement. Both meet in Answer, which reports, calls back and closes. The caller's
 * UIData is copied on opening because the answer comes later.
 */
#include "game/merge/dialogs/CapsuleDialog.h"

#include "game/framework_layer/SoundExtension.h"
#include "game/player/PlayerService.h"

namespace Tarvok {

TARVOK_COMPONENT(CapsuleDialog)

void CapsuleDialog::Bind(Binder& binder) {
    OfferDialog::Bind(binder);
    TARVOK_HANDLER(binder, OnTeceive);
    TARVOK_HANDLER(binder, OnVideo);
}

void CapsuleDialog::OnOpen(const UserData& userData) {
    OfferDialog::OnOpen(userData);
    const auto* data = UserDataAs<UIData>(userData);
    m_uiData = data ? *data : UIData();
    OfferAd(AdPlace::CapsuleGift);
    SoundExtension::PlayBallSound(PlayerService::Instance().GetCurrentBallId(), BallSoundSlot::Sendpurpleegg);
}

void CapsuleDialog::OnTeceive() {
    PlayClick();
    Answer(CapsuleResult::Taken, AnalyticsEvent::CapsuleGiftPlain);
}

void CapsuleDialog::OnVideo() {
    PlayClick();
    WatchAd([this] { Answer(CapsuleResult::Watched, AnalyticsEvent::CapsuleGiftByAd); });
}

void CapsuleDialog::Answer(CapsuleResult choice, AnalyticsEvent event) {
    Report(event);
    // Without a callback the choice is still reported and the dialog still closes.
    if (m_uiData.CallBack2) m_uiData.CallBack2(static_cast<int>(choice), m_uiData.IntValue);
    Close(true);
}

}  // namespace Tarvok

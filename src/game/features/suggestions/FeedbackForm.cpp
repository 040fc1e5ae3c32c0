/*
 * Connects the form's two buttons: one asks the SDK to start a rating and leaves the form open,
 * the other closes the form, and both play the click sound.
 */
#include "game/features/suggestions/FeedbackForm.h"

#include "game/framework_layer/SoundExtension.h"
#include "game/online/SDKComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

TARVOK_COMPONENT(FeedbackForm)

void FeedbackForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_HANDLER(binder, OnFeedbackClick);
    TARVOK_HANDLER(binder, OnCloseClick);
}

void FeedbackForm::OnFeedbackClick() {
    SoundExtension::PlayUISound(UISoundId::Click);
    GameEntry::SDK().Rate();
}

void FeedbackForm::OnCloseClick() {
    Close();
    SoundExtension::PlayUISound(UISoundId::Click);
}

}  // namespace Tarvok

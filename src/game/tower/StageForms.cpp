#include "game/tower/StageForms.h"

#include "game/framework_layer/UIExtension.h"
#include "game/tower/screens/BattleResultForm.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/PowerForms.h"

namespace Tarvok {

void StageForms::ShowBattleScene() {
    if (!UIExtension::HasUIForm(UIFormId::BattleSceneForm)) UIExtension::OpenUIForm(UIFormId::BattleSceneForm);
    UIExtension::OpenUIForm(UIFormId::TweetForm);
}

void StageForms::ShowBattleResult(bool isPaid) {
    if (BattleSceneForm* screen = PlayScreen()) screen->GameFinish();
    // The form opens in a later frame, and the prize has to be saved with the end of the stage.
    if (UIExtension::OpenUIForm(UIFormId::BattleResultForm) && !isPaid) BattleResultForm::EarnPrize();
}

BattleSceneForm* StageForms::PlayScreen() {
    return UIExtension::GetUIForm<BattleSceneForm>(UIFormId::BattleSceneForm);
}

void StageForms::Close(UIFormId formId) {
    if (UGuiForm* form = UIExtension::GetUIForm(formId)) form->Close(true);
}

void StageForms::CloseInvincibleOverlay() {
    if (auto* overlay = UIExtension::GetUIForm<InvincibleForm>(UIFormId::InvincibleForm)) overlay->StopParticle();
    Close(UIFormId::InvincibleForm);
}

}  // namespace Tarvok

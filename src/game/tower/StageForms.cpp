#include "game/tower/StageForms.h"

#include "game/framework_layer/UIExtension.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/PowerForms.h"

namespace Tarvok {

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

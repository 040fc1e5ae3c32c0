#include "game/tower/StageForms.h"

#include "game/framework_layer/UIExtension.h"

namespace Tarvok {

// PENDING(BattleSceneForm): define StageForms::PlayScreen as
// UIExtension::GetUIForm<BattleSceneForm>(UIFormId::BattleSceneForm)

void StageForms::Close(UIFormId formId) {
    if (UGuiForm* form = UIExtension::GetUIForm(formId)) form->Close(true);
}

void StageForms::CloseInvincibleOverlay() {
    // PENDING(InvincibleForm): StopParticle() on the open form
    Close(UIFormId::InvincibleForm);
}

}  // namespace Tarvok

#include "game/tower/GameHelper.h"

#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UiManager.h"
#include "game/player/DataNodeHelper.h"
#include "game/player/PlayerService.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {

void GameHelper::BackToHomeFromBattle() {
    UiManager::Instance().ShowHomeLayer();
    if (RoadHelper* road = RoadHelper::Instance()) {
        road->ResetCurrentLevel = false;
        road->HideAllRoadEntity();
    }
    if (SceneObjectEntity* root = SceneObjectEntity::Instance()) root->SetActive(false);
    if (BallEntity* ball = BallEntity::Instance()) {
        ball->ResetBall();
        EntityExtension::HideEntity(ball);
    }
    for (UIFormId form : {UIFormId::BattleSceneForm, UIFormId::BattleResultForm, UIFormId::BlackMaskForm})
        StageForms::Close(form);
    StageForms::CloseInvincibleOverlay();
    DataNodeHelper::Instance().ResetDataNodeOnceBreakRoadCount();
    // What the stage paid shows at home, however the stage was left.
    PlayerService::Instance().ShowHeldGain();
    PlayState = Tarvok::PlayState::Exit;
}

}  // namespace Tarvok

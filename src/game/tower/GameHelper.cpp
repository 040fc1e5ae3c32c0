/*
 * Moves the shared stage state through its larger steps. Going home opens the home screen first,
 * then puts away the tower, the ball and the forms, and sets the play state to Exit at the very
 * end. A revival resumes play, makes the ball invincible and fills the gauge.
 */
#include "game/tower/GameHelper.h"

#include "engine/core/Math.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/merge/home/HomeLayer.h"
#include "game/player/PlayerService.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/road/TowerRules.h"

namespace Tarvok {

void GameHelper::BackToHomeFromBattle() {
    HomeLayer::ShowHomeLayer();
    if (RoadHelper* road = RoadHelper::Instance()) {
        road->ForgetLayout();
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
    ExitStage();
}

void GameHelper::ReviveBall() {
    PlayStage();
    StartInvincibility();
    SetPower(1);
}

void GameHelper::AddPower(float share) {
    // Goes through SetPower for the clamp: 0.9 plus 0.3 ends at 1, not 1.2.
    SetPower(m_powerFillAmount + share);
}

void GameHelper::SetPower(float share) {
    m_powerFillAmount = Clamp01(share);
}

void GameHelper::SetDecalZOffset(float decalZOffset) {
    m_decalZOffset = decalZOffset;
    // An offset of 0 gives a scale of 1, and an offset of a tenth of kBallDistance gives 1.1.
    m_baseFloorScale = 1 + decalZOffset / TowerRules::kBallDistance;
}

}  // namespace Tarvok

#pragma once

#include "game/framework_layer/UIFormId.h"

namespace Tarvok {

class BattleSceneForm;

// What the tower and the ball do with the forms of a stage. A form that is not open is passed over.
namespace StageForms {

BattleSceneForm* PlayScreen();
// Without its fade.
void Close(UIFormId formId);
void CloseInvincibleOverlay();

}  // namespace StageForms
}  // namespace Tarvok

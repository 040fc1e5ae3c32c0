#pragma once

#include "game/shell/UIFormId.h"

namespace Tarvok {

class BattleSceneForm;

// What the tower and the ball do with the forms of a stage. A form that is not open is passed over.
namespace StageForms {

// The play screen, and the completion banner with it.
void ShowBattleScene();
// Pays what the stage that has just ended earned, unless `isPaid`, and opens the result.
void ShowBattleResult(bool isPaid = false);

BattleSceneForm* PlayScreen();
// Without its fade.
void Close(UIFormId formId);
void CloseInvincibleOverlay();

}  // namespace StageForms
}  // namespace Tarvok

/*
 * Creates the survival game once, starts it when the procedure is entered, passes it each update
 * and shuts it down on leaving; m_Games owns it and CurrentGame only points at it.
 */
#include "game/startup/ProcedureMain.h"

#include <utility>

#include "framework/entity/EntityComponent.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskManager.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void ProcedureMain::OnInit(ProcedureComponent& /*owner*/) {
    m_Games[GameMode::Survival] = std::make_unique<SurvivalGame>();
}

void ProcedureMain::OnEnter(ProcedureComponent& /*owner*/) {
    PlayerService::Instance().MendUserData();
    TaskManager::Instance();
    EventTaskManager::Instance();
    CurrentGame = m_Games.at(GameMode::Survival).get();
    CurrentGame->Initialize();
}

void ProcedureMain::OnUpdate(ProcedureComponent& /*owner*/, float elapseSeconds, float realElapseSeconds) {
    if (CurrentGame) CurrentGame->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureMain::OnLeave(ProcedureComponent& /*owner*/, bool /*isShutdown*/) {
    // The pointer is cleared before Shutdown() runs, so an update during the shutdown finds no
    // game.
    if (CurrentGame) std::exchange(CurrentGame, nullptr)->Shutdown();
    GameEntry::Entity().HideAllLoadedEntities();
}

}  // namespace Tarvok

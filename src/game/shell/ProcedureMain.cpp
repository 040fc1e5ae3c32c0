#include "game/shell/ProcedureMain.h"

#include "framework/entity/EntityComponent.h"
#include "game/player/TaskManager.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void ProcedureMain::OnEnter(ProcedureComponent& /*owner*/) {
    TaskManager::Instance();
    EventTaskManager::Instance();
    // PENDING(SurvivalGame): CurrentGame = m_Games.at(GameMode::Survival).get(); CurrentGame->Initialize();
}

void ProcedureMain::OnLeave(ProcedureComponent& /*owner*/, bool /*isShutdown*/) {
    // PENDING(SurvivalGame): if (CurrentGame) std::exchange(CurrentGame, nullptr)->Shutdown();
    GameEntry::Entity().HideAllLoadedEntities();
}

}  // namespace Tarvok

#pragma once

#include "game/shell/Procedures.h"

namespace Tarvok {

// The last procedure. It runs the tower's game mode until the application ends.
class ProcedureMain : public ProcedureBase {
protected:
    void OnEnter(ProcedureComponent& owner) override;
    void OnLeave(ProcedureComponent& owner, bool isShutdown) override;

    // PENDING(SurvivalGame): std::map<GameMode, std::unique_ptr<GameBase>> m_Games; GameBase* CurrentGame; OnInit puts
    // a SurvivalGame under Survival, OnUpdate calls CurrentGame->Update(elapsed, real), OnDestroy clears m_Games
};

}  // namespace Tarvok

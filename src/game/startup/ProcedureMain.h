#pragma once

#include <map>
#include <memory>

#include "game/startup/Procedures.h"
#include "game/tower/SurvivalGame.h"

namespace Tarvok {

// The last procedure. It runs the tower's game mode until the application ends.
class ProcedureMain : public ProcedureBase {
protected:
    void OnInit(ProcedureComponent& owner) override;
    void OnEnter(ProcedureComponent& owner) override;
    void OnUpdate(ProcedureComponent& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureComponent& owner, bool isShutdown) override;
    void OnDestroy(ProcedureComponent& /*owner*/) override { m_Games.clear(); }

private:
    std::map<GameMode, std::unique_ptr<GameBase>> m_Games;
    GameBase* CurrentGame = nullptr;
};

}  // namespace Tarvok

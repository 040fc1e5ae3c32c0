#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "framework/ProcedureComponent.h"

namespace Tarvok {

struct LoadDataTableFailureEventArgs;
struct LoadDataTableSuccessEventArgs;
struct ShowEntityFailureEventArgs;

// Gives the framework the game's procedures, in the order below, when the scene starts.
class ProcedureChain : public Component {
protected:
    void Start() override;
};

// The base of the game's procedures.
class ProcedureBase : public Procedure {};

// Applies the language and sound settings and reports the launch.
class ProcedureLaunch : public ProcedureBase {
protected:
    void OnEnter(ProcedureComponent& owner) override;
    void OnUpdate(ProcedureComponent& owner, float elapseSeconds, float realElapseSeconds) override;
};

// Lasts one frame: the loading screen is the splash.
class ProcedureSplash : public ProcedureBase {
protected:
    void OnUpdate(ProcedureComponent& owner, float elapseSeconds, float realElapseSeconds) override;
};

// Waits until the resources are ready. No server is asked.
class ProcedureCheckVersion : public ProcedureBase {
protected:
    void OnEnter(ProcedureComponent& owner) override;
    void OnUpdate(ProcedureComponent& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    bool m_ResourceInitComplete = false;
};

// Loads the tables, and the atlases and templates of the first screens. The game goes on without an atlas or a
// template, but not without a table.
class ProcedurePreload : public ProcedureBase {
protected:
    void OnEnter(ProcedureComponent& owner) override;
    void OnUpdate(ProcedureComponent& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureComponent& owner, bool isShutdown) override;

private:
    void LoadDataTable(const std::string& name);
    void LoadAtlas(const std::string& name);
    void LoadTemplate(const std::string& flag, const std::string& assetName);
    void OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& args);
    void OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& args);
    void OnShowEntityFailure(const ShowEntityFailureEventArgs& args);

    std::map<std::string, bool> m_LoadedFlag;
};

}  // namespace Tarvok

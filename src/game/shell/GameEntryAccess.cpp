/*
 * Answers GameEntry's static accessors. Most forward to Framework, while Sound comes from Run,
 * Config from the cached lookup in SceneComponent.h and MainCamera from Camera. UICamera and
 * CanvasScaler walk the current scene by path on each call and cache nothing, so they follow a
 * change of scene and can return null.
 */
#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SceneComponent.h"

namespace Tarvok {
namespace {

template <class T>
T* FindInScene(std::string_view path) {
    // The first root that has the path decides the result: later roots are not tried, even if the
    // node found there has no T.
    for (const Node* root : Scene::Current().Roots())
        if (const Node* node = root->Find(path)) return node->GetComponent<T>();
    return nullptr;
}

}  // namespace

DataNodeComponent& GameEntry::DataNode() {
    return Framework::DataNode();
}

DataTableComponent& GameEntry::DataTable() {
    return Framework::DataTable();
}

DebuggerComponent& GameEntry::Debugger() {
    return Framework::Debugger();
}

EntityComponent& GameEntry::Entity() {
    return Framework::Entity();
}

EventComponent& GameEntry::Event() {
    return Framework::Event();
}

LocalizationComponent& GameEntry::Localization() {
    return Framework::Localization();
}

ProcedureComponent& GameEntry::Procedure() {
    return Framework::Procedure();
}

ResourceComponent& GameEntry::Resource() {
    return Framework::Resource();
}

SettingComponent& GameEntry::Setting() {
    return Framework::Setting();
}

UIComponent& GameEntry::UI() {
    return Framework::UI();
}

WebRequestComponent& GameEntry::WebRequest() {
    return Framework::WebRequest();
}

SoundComponent& GameEntry::Sound() {
    return Run::Get<SoundComponent>();
}

ConfigComponent& GameEntry::Config() {
    return SceneComponent<ConfigComponent>();
}

Camera* GameEntry::UICamera() {
    return FindInScene<Camera>("UI/UICamera");
}

Camera* GameEntry::MainCamera() {
    return Camera::Main();
}

CanvasScaler* GameEntry::CanvasScaler() {
    // The type is qualified because inside this member the plain name CanvasScaler means the
    // function.
    return FindInScene<Tarvok::CanvasScaler>("UI/UI Form Instances");
}

}  // namespace Tarvok

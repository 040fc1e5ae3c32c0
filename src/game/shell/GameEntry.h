#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

class Camera;
class CanvasScaler;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class EntityComponent;
class EventComponent;
class LocalizationComponent;
class ProcedureComponent;
class ResourceComponent;
class SDKComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;

// The scene's entry: the way to every shared component, the one-second tick and the merge board's share of each frame.
// The accessors are defined beside it, in GameEntryAccess.cpp; its life in the scene, which knows the board, in
// startup/GameEntryTick.cpp.
class GameEntry : public Component {
public:
    static DataNodeComponent& DataNode();
    static DataTableComponent& DataTable();
    static DebuggerComponent& Debugger();
    static EntityComponent& Entity();
    static EventComponent& Event();
    static LocalizationComponent& Localization();
    static ProcedureComponent& Procedure();
    static ResourceComponent& Resource();
    static SettingComponent& Setting();
    static SoundComponent& Sound();
    static UIComponent& UI();
    static WebRequestComponent& WebRequest();

    // These are the scene's. A run without a scene gets them with their defaults. The native bridge defines SDK beside
    // itself, in online/, which the shell does not see.
    static SDKComponent& SDK();
    static ConfigComponent& Config();

    // Null without a scene.
    static Camera* UICamera();
    static Camera* MainCamera();
    static Tarvok::CanvasScaler* CanvasScaler();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr float maxOLTime = 60;

    // The scene's one T; see SceneComponent.h.
    template <class T>
    static T& SceneComponent();

    void Update() override;
    void TimeRepeat();

    float currentOLTime = 0;
};

}  // namespace Tarvok

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/platform/Application.h"

namespace Tarvok {

class ConfigComponent;
class LocalServer;
class NativeLayer;

// What a settings file says: a JSON object of ConfigComponent's fields by name, and under "LocalServer" what the local
// game server offers in place of its own content.
struct GameSettings {
    // Both throw std::runtime_error, naming the mistake: bad JSON, an unknown key, a value of the wrong type.
    static GameSettings Load(const std::filesystem::path& file);
    static GameSettings Parse(std::string_view text);
    // Where a game server tells the time: port 7008 of its host.
    static std::string TimeUrlOf(std::string_view serverUrl);

    JsonValue config = JsonValue::Parse("{}");
    JsonValue localServer;
};

// The game put together for a desktop: the application, its settings, a native layer and, unless the settings name a
// server, the local one.
class DesktopGame {
public:
    // Opens the saves; nothing runs until Start.
    DesktopGame(const ApplicationOptions& options, GameSettings settings);
    ~DesktopGame();

    // Loads the scene. Without a native layer of the caller's, the desktop's own answers.
    void Start(std::unique_ptr<NativeLayer> nativeLayer = nullptr);
    Application& App() { return m_application; }

private:
    void Configure(ConfigComponent& config);

    GameSettings m_settings;
    std::unique_ptr<LocalServer> m_server;  // outlives the application, whose connections would hold up its stop
    Application m_application;
};

}  // namespace Tarvok

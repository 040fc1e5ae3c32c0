/*
 * Reads a settings file, tries it out, and later lays it over the scene's ConfigComponent. Load
 * and Parse come first, the constructor keeps their result, and Start hands it to Configure from
 * within the loading of the scene. Configure then either leaves the game with the server that is
 * named, or starts a local one and points the component at it.
 */
#include "desktop/DesktopGame.h"

#include <fmt/core.h>

#include "desktop/native/DesktopNativeLayer.h"
#include "desktop/server/LocalServer.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "game/shell/ConfigComponent.h"

namespace Tarvok {
namespace {

// A setting left empty would otherwise be taken silently for the scene's value.
void RejectNulls(const JsonValue& value, const std::string& name) {
    if (value.IsNull()) throw std::runtime_error(fmt::format("'{}': expected a value but found null", name));
    // The name grows with the depth, so a null B inside A is reported as 'A.B'.
    if (value.IsObject())
        for (const auto& [key, member] : value.AsObject()) RejectNulls(member, fmt::format("{}.{}", name, key));
}

}  // namespace

GameSettings GameSettings::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) throw std::runtime_error("it can not be read");
        return Parse(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The settings file '{}': {}", file.string(), error.what()));
    }
}

GameSettings GameSettings::Parse(std::string_view text) {
    GameSettings settings;
    JsonWriter config;
    config.BeginObject();
    for (const auto& [key, value] : JsonValue::Parse(text).AsObject()) {
        // Held back from the config and from the null test, so a null here skips the trial below.
        if (key == "LocalServer") {
            settings.localServer = value;
        } else {
            RejectNulls(value, key);
            config.Member(key, value);
        }
    }
    settings.config = JsonValue::Parse(config.EndObject().Text());
    // Trials, so that a mistake is found before any window opens.
    ConfigComponent().Override(settings.config);
    if (!settings.localServer.IsNull()) {
        // What is read is thrown away, as only an exception matters here; Configure loads the same
        // JSON again when it starts the local server.
        ServerContent content;
        Read(Source{.value = settings.localServer, .strict = true}, content);
    }
    return settings;
}

std::string GameSettings::TimeUrlOf(std::string_view serverUrl) {
    constexpr int kTimePort = 7008;
    constexpr std::string_view kSchemeEnd = "://";
    const size_t schemeEnd = serverUrl.find(kSchemeEnd);
    const size_t hostStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + kSchemeEnd.size();
    // Of name@host:80/game this keeps name@host:80, and the next steps drop the name and the port.
    // Without a path the search gives npos, and substr stops at the end of the text.
    std::string_view host = serverUrl.substr(hostStart, serverUrl.find_first_of("/?#", hostStart) - hostStart);
    host.remove_prefix(host.find('@') + 1);  // npos + 1 is 0
    // In a bracketed IPv6 host without a port the last colon lies inside the brackets, so a ']'
    // after it means that there is nothing to cut.
    const size_t portStart = host.rfind(':');
    if (portStart != std::string_view::npos && host.find(']', portStart) == std::string_view::npos)
        host = host.substr(0, portStart);
    const std::string_view scheme = schemeEnd == std::string_view::npos ? "http" : serverUrl.substr(0, schemeEnd);
    return fmt::format("{}://{}:{}/time.action", scheme, host, kTimePort);
}

DesktopGame::DesktopGame(const ApplicationOptions& options, GameSettings settings)
    : m_settings(std::move(settings)), m_application(options) {}

// Defined here, where LocalServer is a complete type, which the unique_ptr needs to delete it.
DesktopGame::~DesktopGame() = default;

void DesktopGame::Start(std::unique_ptr<NativeLayer> nativeLayer) {
    NativeLayer::Install(nativeLayer ? std::move(nativeLayer) : std::make_unique<DesktopNativeLayer>());
    m_application.LoadScene([this](Node& root) {
        ConfigComponent* config = root.GetComponentInChildren<ConfigComponent>();
        if (!config) throw std::runtime_error("The scene has no ConfigComponent.");
        Configure(*config);
    });
}

void DesktopGame::Configure(ConfigComponent& config) {
    config.Override(m_settings.config);
    // Tested after the override, so the address may come from the scene as well as from the
    // settings.
    if (!config.ServerUrl.empty()) {
        if (config.TimeUrl.empty()) config.TimeUrl = GameSettings::TimeUrlOf(config.ServerUrl);
        return;
    }
    m_server = std::make_unique<LocalServer>(ServerContent::Load(m_settings.localServer));
    config.ServerUrl = m_server->Url();
    if (config.TestServerUrl.empty()) config.TestServerUrl = m_server->Url();
    if (config.TimeUrl.empty()) config.TimeUrl = m_server->TimeUrl();
    // The local server needs no network, and the desktop's getNetState answers with this flag.
    Device::SetNetworkReachable(true);
}

}  // namespace Tarvok

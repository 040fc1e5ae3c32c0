#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "desktop/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Node.h"
#include "game/shell/AssetUtility.h"
#include "game/startup/SaveTroubleScreen.h"

namespace {

using namespace Tarvok;

constexpr std::string_view kIcon = "Balls/3";

void OpenWindow(std::optional<PixelSize> size) {
    Window::Open(size);
    Window::SetIcon(Assets::ReadBytes(AssetUtility::GetUISpriteAsset(kIcon)));
}

// The player is told why the game does not start, in a window of its own, until it is closed.
void ShowSaveTrouble(const SaveFolderError& error, const CommandLine& line) {
    Application application({.assets = line.options.assets, .size = line.options.size});
    OpenWindow(line.size);
    application.LoadScene([&error](Node& root) { root.GetComponent<SaveTroubleScreen>()->Show(error); },
                          SaveTroubleScreen::kScene);
    RunMainLoop(application);
}

}  // namespace

int main(int count, char** arguments) try {
    const std::optional<CommandLine> line = CommandLine::Parse(CommandLine::Program::Game, count, arguments);
    if (!line) return EXIT_SUCCESS;

    // A connection that breaks is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<DesktopGame> game;
    try {
        game.emplace(line->options, line->settings);
    } catch (const SaveFolderError& error) {
        fmt::print(stderr, "tarvok: {}\n", error.what());
        ShowSaveTrouble(error, *line);
        return EXIT_FAILURE;
    }
    OpenWindow(line->size);
    game->Start();
    Audio::Instance().OpenDevice();  // after the scene, whose log file then says if there is no sound card
    RunMainLoop(game->App());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarvok: {}\n", error.what());
    return EXIT_FAILURE;
}

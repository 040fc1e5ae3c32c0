#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "desktop/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Window.h"
#include "game/shell/AssetUtility.h"

constexpr std::string_view kIcon = "Balls/3";

int main(int count, char** arguments) try {
    using namespace Tarvok;
    const std::optional<CommandLine> line = CommandLine::Parse(CommandLine::Program::Game, count, arguments);
    if (!line) return EXIT_SUCCESS;

    // A connection that breaks is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    DesktopGame game(line->options, line->settings);
    Window::Open(line->size);
    Window::SetIcon(Assets::ReadBytes(AssetUtility::GetUISpriteAsset(kIcon)));
    game.Start();
    Audio::Instance().OpenDevice();  // after the scene, whose log file then says if there is no sound card
    RunMainLoop(game.App());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarvok: {}\n", error.what());
    return EXIT_FAILURE;
}

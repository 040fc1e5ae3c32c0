/*
 * Measures what the game costs as a process: launch time, resident memory over many stages, and
 * processor time while hidden. Launch and the hidden run use the real main loop, while the memory
 * run steps a TimedGame. The limits are only printed beside the figures; nothing here compares
 * them.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "bench/Speed.h"
#include "bench/TimedGame.h"
#include "engine/core/Frame.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Window.h"

namespace Tarvok {
namespace {

constexpr int kSettledStage = 10;
constexpr int kLastStage = 200;
constexpr int kFirstLevel = 11;
constexpr int kLevels = 30;
constexpr std::chrono::seconds kMinimisedFor{5};

}  // namespace

// As the game's own program starts, on its real loop.
void MeasureLaunch() {
    const TemporaryFolder home;
    DesktopGame game({.home = home.Path()}, {});
    // SDL reads this when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    Window::Open(Screen::kDefaultSize);
    game.Start();
    OpenSilentSoundCard();
    const Object watcher;
    // Asks on every frame whether loading is done, and quitting then makes RunMainLoop return. The
    // time is taken only after that.
    Frame::On(Phase::Save, &watcher, [] {
        if (Driver::HasLoaded()) Application::Quit();
    });
    RunMainLoop(game.App());
    fmt::print("Launch to the home screen: {:.2f} s   limit 1.5\n", SecondsSinceLaunch());
}

void MeasureMemory() {
    TimedGame game(Drawing::Sometimes);
    fmt::print("Resident memory, MB\n  {:<26}{:>7.1f}\n", "home screen", ResidentMegabytes());
    double settled = 0;
    for (int stage = 1; stage <= kLastStage; ++stage) {
        // Stage 1 plays level 12, stage 29 level 40 and stage 30 level 11, after which the round
        // of thirty repeats.
        game.EnterStage(kFirstLevel + stage % kLevels);
        game.PlayStage();
        game.GoHome();
        // The growth is measured from here, so what the first ten stages load is not counted as
        // growth. From 120 MB to 126 MB prints +5.0 %.
        if (stage == kSettledStage) settled = ResidentMegabytes();
    }
    const double last = ResidentMegabytes();
    fmt::print("  {:<26}{:>7.1f}\n", fmt::format("after {} stages", kSettledStage), settled);
    fmt::print("  {:<26}{:>7.1f}   {:+.1f} %, limit 5 %\n", fmt::format("after {} stages", kLastStage), last,
               (last / settled - 1) * 100);
    for (const FormOpening& opening : HomeForms()) {
        game.Open(opening);
        game.CloseDialogs();
    }
    fmt::print("  {:<26}{:>7.1f}\n", "after every form too", ResidentMegabytes());
    fmt::print("  {:<26}{:>7.1f}   limit 250\n", "at most", PeakResidentMegabytes());
}

// To the real loop a hidden window is a minimised one. It is ended as a desktop ends it, by a signal.
void MeasureMinimised() {
    // With its handlers on, SDL turns SIGTERM into a quit event that ends the loop; otherwise the
    // signal would kill the process before the figure is printed.
    setenv("SDL_NO_SIGNAL_HANDLERS", "0", true);
    TimedGame game(Drawing::On);
    // Declared after the game, so it is joined before the game is destroyed.
    const std::jthread closer([] {
        std::this_thread::sleep_for(kMinimisedFor);
        std::raise(SIGTERM);
    });
    // 50 ms of processor time in 5000 ms elapsed prints as 1.00 %.
    const Cost cost = Measure([&] { RunMainLoop(game.Drive().App()); });
    fmt::print("Processor time while minimised: {:.2f} % of one core\n", cost.processor / cost.elapsed * 100);
}

}  // namespace Tarvok

/*
 * Drives real windows from outside with xdotool while the engine's main loop runs inside the test.
 * Scene and hooks are set up first, a child process sends the input, and RunMainLoop holds the
 * test until a hook or the 60-second timer calls Application::Quit, so a lost event ends in a
 * failed check and not in a hang. The last test instead starts the built game as a child, signals
 * it and reads the settings it left.
 */
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Frame.h"
#include "engine/core/Strings.h"
#include "engine/core/Timer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/BuildYaml.h"
#include "support/DisplayTest.h"

namespace Tarvok {
namespace {

using WindowTest = DisplayTest;

struct Witness : Component {
    std::function<void(bool)> onPause;
    void OnApplicationPause(bool paused) override { onPause(paused); }
};

TEST_F(WindowTest, ARealClickReachesAButtonBetweenTheSideBarsOfAResizedWindow) {
    Application application({});
    Window::Open(std::nullopt);
    EXPECT_EQ(Screen::WindowSize(), PixelSize(513, 912));
    Node* canvas = BuildYaml(R"(
name: Canvas
Canvas: {}
CanvasScaler: {}
children:
  - {name: Button, at: [-300, 600], size: [90, 90], Image: {}, Button: {}}
)");
    bool clicked = false;
    canvas->GetComponentInChildren<Button>()->onClick.Connect(canvas, [&] {
        clicked = true;
        Application::Quit();
    });
    Timer::After(canvas, 60, Application::Quit);

    // At 800×640 a canvas unit is a third of a pixel, and the bars are 220 wide.
    std::optional<Process> resize(Xdotool("windowsize %1 800 640"));
    std::optional<Process> click;
    // The click waits until the new height has reached Screen, and goes out once because click is
    // then set. The button lies (-300, 600) units from the middle, which is 100 pixels left of and
    // 200 above (400, 320), hence (300, 120).
    Frame::On(Phase::Save, canvas, [&] {
        if (!click && Screen::Height() == 640) click.emplace(Xdotool("mousemove --window %1 300 120 click 1"));
    });
    RunMainLoop(application);
    EXPECT_TRUE(clicked);
}

TEST_F(WindowTest, RealKeysTypeAndPasteIntoAField) {
    Application application({});
    Window::Open(PixelSize(270, 480));
    Node* canvas = BuildYaml(R"({Canvas: {}, CanvasScaler: {}, children: [
        {size: [600, 200], Image: {}, InputField: {label: Label}, children: [{name: Label, anchor: fill, Text: {}}]}]})");
    const InputField* field = canvas->GetComponentInChildren<InputField>();
    Input::SetClipboard("小球");
    Timer::After(canvas, 60, Application::Quit);

    const Process click(Xdotool("windowfocus --sync %1 mousemove --window %1 135 240 sleep 0.2 click 1"));
    std::optional<Process> keys;
    // Keys wait until the click has given a field the text input. The text then goes a, ab, a,
    // a小球, a小球z; z is sent last, so its arrival means the others were handled.
    Frame::On(Phase::Input, canvas, [&] {
        if (!keys && Input::TextInputField()) keys.emplace(Split("xdotool key a b BackSpace ctrl+v z", ' '));
        if (field->GetText().ends_with('z')) Application::Quit();
    });
    RunMainLoop(application);
    EXPECT_EQ(field->GetText(), "a小球z");
}

TEST_F(WindowTest, AWindowOutOfSightIsInTheBackgroundAndPlaysNoFrames) {
    Application application({});
    Window::Open(PixelSize(270, 480));
    Witness* witness = Node::Create("Witness")->AddComponent<Witness>();
    std::vector<bool> pauses;
    std::optional<Process> show;
    witness->onPause = [&](bool paused) {
        pauses.push_back(paused);
        if (!paused) Application::Quit();
        // The first pause starts the process that maps the window again 0.3 seconds later. No
        // frame may run in between, so the last Save phase must lie at least that far back when
        // the loop ends.
        if (!show) show.emplace(Split("xdotool sleep 0.3 search --name ^Tarvok$ windowmap", ' '));
    };
    Timer::After(witness, 60, Application::Quit);
    double lastFrameTime = 0;
    Frame::On(Phase::Save, witness, [&] { lastFrameTime = Clock::RealTime(); });

    const Process hide(Xdotool("windowunmap"));
    RunMainLoop(application);
    // onPause refers to locals that are destroyed before application, so the witness is switched
    // off while they still exist.
    witness->SetActive(false);
    EXPECT_THAT(pauses, testing::ElementsAre(true, false));
    EXPECT_GE(Clock::RealTime() - lastFrameTime, 0.3);
}

// Whether a log of the run in that folder says so within ten seconds.
bool AwaitLogged(const std::filesystem::path& home, std::string_view words) {
    for (int tries = 0; tries < 100; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        std::error_code error;
        // The game may not have made the folder yet; with an error code that gives an empty
        // listing, and the next try looks again.
        for (const auto& entry : std::filesystem::directory_iterator(home, error))
            if (const std::optional<std::string> log = ReadFile(entry.path());
                log && entry.path().extension() == ".txt" && log->find(words) != std::string::npos)
                return true;
    }
    return false;
}

TEST_F(WindowTest, TheGameGoesToTheBackgroundAndQuitsOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // A folder for each signal keeps the first run's log and settings from satisfying the
        // second run's checks.
        const std::filesystem::path home = m_home.Path() / std::to_string(signal);
        // A child inherits ignored signals, so env puts them back to their defaults before the
        // game starts. The null driver spares OpenAL a sound device.
        Process game({"env", "--default-signal", "ALSOFT_DRIVERS=null", Process::Built("tarvok"), "--home", home});
        ASSERT_EQ(Process(Xdotool("getwindowname")).Wait(), 0);
        // Only the server's time is stamped, and on a loaded machine it can come after the window.
        ASSERT_TRUE(AwaitLogged(home, "The server's time is known"));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();

        const Application afterwards({.home = home});
        EXPECT_TRUE(StoredSettings().HasKey("play.offlineTime"));
    }
}

}  // namespace
}  // namespace Tarvok

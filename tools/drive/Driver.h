#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "desktop/DesktopGame.h"
#include "drive/RecordingNativeLayer.h"
#include "drive/VisibleObjects.h"
#include "engine/core/Log.h"
#include "framework/UserData.h"

namespace Tarvok {

struct LogLine {
    LogType type;
    std::string text;
};

// Plays the real game with no display, on a stepped clock, with a recording native layer; see docs/drive.md.
// Positions are canvas units. Whatever fails throws std::runtime_error with the reason.
class Driver : public Object {
public:
    static constexpr int kStartFrames = 1200;

    // Opens the saves, so the stores can be used before the game starts. The seed is 0 and the date now, unless given.
    Driver(ApplicationOptions options, GameSettings settings);
    ~Driver() override;

    // Loads the scene and plays no frame.
    void Launch();
    // Steps until the loading screen is gone, and gives the number of frames that took.
    int Start();
    // Steps only until the tables are loaded, then hides the loading screen: enough to open a form and look at it.
    int Boot();
    // Ends the run as closing the window does. The log and the native calls can still be read.
    void Quit();

    // The loading screen has come and gone.
    static bool HasLoaded();
    Application& App() { return m_game.value().App(); }

    void Step(int frames = 1);
    // What Step does before each frame: gives new HTTP transfers the time to finish.
    static void AwaitTransfers();
    // False when it still does not hold after that many frames.
    bool StepUntil(const std::function<bool()>& condition, int mostFrames);
    // To the background and back.
    void Away(double seconds);

    // One frame each.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Wheel(float notches);
    // See FindPressPoint.
    void Tap(std::string_view target);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);

    // Bottom first.
    std::vector<int> Forms() const;
    // Steps until it is open.
    void Open(int formId, UserData userData = {});
    void Shot(const std::filesystem::path& file);

    void SetAdOutcome(AdOutcome outcome) { m_native.adOutcome = outcome; }
    // A message from the native layer; it arrives in the one frame that this plays.
    void Send(const std::string& method, const std::string& text);
    // Since last asked.
    std::vector<NativeCall> TakeNativeCalls() { return std::exchange(m_native.calls, {}); }
    std::vector<LogLine> TakeLog() { return std::exchange(m_log, {}); }

    // Throws unless the scene is loaded.
    void RequireLaunched() const;

private:
    int StepThroughStartUp(const std::function<bool()>& isDone, std::string_view failure);

    NativeRecord m_native;
    std::vector<LogLine> m_log;
    bool m_launched = false;
    std::optional<DesktopGame> m_game;
};

}  // namespace Tarvok

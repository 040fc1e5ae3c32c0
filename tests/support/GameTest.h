#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/platform/TemporaryFolder.h"

namespace Tarvok {

// A scenario that plays the whole game on a save folder of its own. The run exists from the beginning, so
// Preferences() and StoredSettings() can be filled before Start. Positions are canvas units.
// An error that is logged and not taken with TakeErrors fails the test, and a step that fails ends it.
class GameTest : public testing::Test {
protected:
    static constexpr int64_t kFirstDate = 1'700'020'800;  // 2023-11-15 04:00 UTC
    static constexpr int kPatienceFrames = 600;

    GameTest();
    ~GameTest() override;

    // Before Start: the settings file's text, and the seed. Both hold for restarts too.
    void Configure(std::string_view settingsJson);
    void Seed(uint64_t seed);
    // A fixture may prepare each run as it starts.
    virtual void Start() { Drive().Start(); }
    // See Driver::Boot.
    void Boot() { Drive().Boot(); }
    // Quits, lets time pass and begins a new run on the same saves; Restart also starts it.
    void Reopen(int64_t secondsLater = 0, const std::function<void()>& whileClosed = {});
    void Restart(int64_t secondsLater = 0);
    // As Reopen, but the game is killed: whatever it would have written on its way out is lost.
    void KillAndReopen(int64_t secondsLater = 0) { ReopenOn(*CopyHome(), secondsLater); }
    // The save folder as a kill now would leave it, and the date then.
    struct HomeCopy {
        TemporaryFolder folder;
        int64_t date = 0;
    };
    std::unique_ptr<HomeCopy> CopyHome() const;
    // Plays that many frames, and keeps a copy of the save folder after each of them that wrote to it.
    std::vector<std::unique_ptr<HomeCopy>> StepKeepingSaves(int frames);
    // The same for every frame of the rest of this run, whatever plays it.
    void KeepSaves(std::vector<std::unique_ptr<HomeCopy>>& copies);
    // As Reopen, on the save folder that was copied, that many seconds after the copy.
    void ReopenOn(const HomeCopy& copy, int64_t secondsLater = 0);

    Driver& Drive() { return *m_driver; }
    const std::filesystem::path& Home() const { return m_home.Path(); }

    void Step(int frames = 1) { Drive().Step(frames); }
    void StepSeconds(double seconds);
    // Ends the test when it does not come to hold.
    void StepUntil(const std::function<bool()>& condition, int mostFrames = kPatienceFrames,
                   const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // By name, path ending, handler or text. As a player does, it waits until the target can be pressed.
    void Tap(std::string_view target);
    void Drag(Vec2 from, Vec2 to) { Drive().Drag(from, to); }

    // A form is its UIFormId, or that number.
    void Open(auto form, UserData userData = {}) { Drive().Open(static_cast<int>(form), std::move(userData)); }
    bool IsOpen(auto form) { return std::ranges::count(OpenForms(), static_cast<int>(form)) > 0; }
    void AwaitOpen(auto form) { AwaitForm(static_cast<int>(form), true); }
    void AwaitClosed(auto form) { AwaitForm(static_cast<int>(form), false); }
    std::vector<int> OpenForms() { return Drive().Forms(); }

    static std::vector<std::string> VisibleTexts();
    // Some visible text holds this.
    static bool Shows(std::string_view text);
    // The last visible object with that name, path ending, handler or text.
    static std::optional<VisibleObject> Find(std::string_view target);
    // Draws `name`.png into the folder named by TARVOK_SHOTS; does nothing when that is not set.
    void Shot(std::string_view name);

    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

private:
    void ReopenAt(int64_t date, const std::function<void()>& whileClosed);
    // For as long as `watch` lasts.
    void KeepSaves(std::vector<std::unique_ptr<HomeCopy>>& copies, const Object& watch);
    void Begin();
    void AwaitForm(int id, bool open);

    TemporaryFolder m_home;
    ApplicationOptions m_options;
    GameSettings m_settings;
    std::vector<std::string> m_errors;
    std::optional<Driver> m_driver;
};

}  // namespace Tarvok

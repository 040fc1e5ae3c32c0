#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "drive/Driver.h"
#include "endure/Network.h"
#include "endure/Watches.h"
#include "engine/platform/TemporaryFolder.h"

namespace Tarvok {

class Dice;

// One installation of the game through any number of runs, with every frame checked against the invariants.
class Playthrough {
public:
    // The native layer's answer to a login.
    static constexpr const char* kAccount = R"({"openid":"o1","uid":"u1","name":"玩家","gender":"1","type":2})";

    // What a game can still be held to.
    enum class Demands {
        All,
        Soundness,  // it was fed rubbish, and may log errors about that
        Survival,   // its own tables are wrong, so it may also play wrongly
    };

    struct DoesNotStart : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // The loading screen names a file that failed, and start-up goes no further.
    struct StopsOnFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Draws the settings, the date and the window, and leaves a new, a mid-game or a late save in the folder.
    explicit Playthrough(Dice& dice, bool mayLackServer = true);
    ~Playthrough();

    // Begins a run, whose stores can be read and written before Start.
    void Open(int64_t secondsLater = 0);
    // Plays until the loading screen is gone, past the login panel if there is one, or names a failure. Opens first
    // when it has to.
    void Start();
    void Close();
    // The closed game becomes another installation, to which the server gives back what the account has uploaded.
    void Reinstall();
    bool IsOpen() const { return m_driver.has_value(); }

    Driver& Drive() { return m_driver.value(); }
    // To the background and back.
    void GoAway(double seconds);
    // Holds the runs from now on to owing each time away once and counting each task once, however late the server's
    // time comes. In one case in three the next run's time server is late.
    void WatchTime(Dice& dice);
    // The time server of the next run: it answers, or, now and then in a case that has had one late, is late again.
    void DrawNextClock(Dice& dice);
    const std::filesystem::path& Home() const { return m_options.home; }
    void UseAssets(const std::filesystem::path& folder) { m_options.assets = folder; }
    // Of all its runs.
    int64_t Frames() const { return m_frames; }
    // Throws the first fault that a frame has shown.
    void Check() const;
    // Some visible text holds this.
    static bool Shows(std::string_view text);
    // Keeps the first fault that a frame shows, for Check to throw. Nothing is one.
    void Note(const std::string& fault);

    Demands demands = Demands::All;
    Network network;
    AdOutcome adOutcome = AdOutcome::Watch;
    float adSeconds = 0;  // until the answer, during which the game plays on
    // Runs whenever the game has had the chance to save: after each frame, and on its way to the background or out.
    std::function<void()> onSaved;
    // The time server of the next run to open. The runs after it find it answering.
    Network::TimeServer nextClock;

private:
    void OnFrameEnded();
    // Of what has been saved, after a frame or on the way to the background or out.
    void CheckWatches(bool isFrameEnd);
    void ListenForCounts();
    void AnswerNativeCalls();
    void OnLog(LogType type, const std::string& message);

    TemporaryFolder m_home;
    ApplicationOptions m_options;
    GameSettings m_settings;
    bool m_hasAccount;
    int64_t m_frames = 0;
    bool m_isPlaying = false;
    std::string m_fault;
    std::optional<Driver> m_driver;
    bool m_watchesTime = false;
    bool m_hasLateClocks = false;
    bool m_isReinstalled = false;  // the next run may have the records that the server gives back
    // Of the open run.
    bool m_isWatched = false;  // until the debug panel opens
    bool m_areTasksWatched = false;
    bool m_isListening = false;
    std::optional<int64_t> m_timeKnownAt;  // the frame
    TimeAwayWatch m_timeAway;
    TaskWatch m_tasks;
};

}  // namespace Tarvok

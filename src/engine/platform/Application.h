#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Run.h"
#include "engine/platform/Screen.h"

namespace Tarvok {

class Node;

struct ApplicationOptions {
    std::filesystem::path home;    // the save folder; without one nothing outlives the run
    std::filesystem::path assets;  // the folder that holds the asset tree; without one, beside the program
    std::optional<uint64_t> seed;  // without one, every run differs
    std::optional<int64_t> date;   // Unix seconds at the start; without one the system's date is followed
    PixelSize size = Screen::kDefaultSize;
};

// The save folder can not be used, so the game must not start: it would keep nothing that the player does.
struct SaveFolderError : std::runtime_error {
    enum class Cause {
        InUse,     // another game is running on it
        ReadOnly,  // the system lets nothing be written there
        Other,
    };

    SaveFolderError(std::filesystem::path folder, Cause cause, const std::string& reason);

    std::filesystem::path folder;
    Cause cause;
    std::string reason;  // in the system's words
};

// A run of the game with its saves and its scene. MainLoop plays it in a window; tools and tests step it by hand.
class Application {
public:
    static constexpr std::string_view kMainScene = "Assets/GameMain/Scenes/Main.template";

    // Throws SaveFolderError when the save folder can not be used, or another game is using it.
    explicit Application(const ApplicationOptions& options);
    // Calls those who wait for it and goes to the background, so that everything is saved.
    ~Application();

    // `prepare` gets the scene's root before anything in it wakes.
    void LoadScene(const std::function<void(Node& root)>& prepare = {}, std::string_view scene = kMainScene);
    void Step(double realSeconds = 1.0 / 60);

    // Both tell the scene. What it writes on the way out is saved at once.
    void EnterBackground();
    void EnterForeground(double realSecondsAway);

    // Asks the loop to end after this frame.
    static void Quit();
    static bool IsQuitting();
    // The last chance to finish what is under way: no frame follows, but what the callback saves is kept.
    static void OnQuit(Owner owner, std::function<void()> callback);

private:
    Run m_run;
    bool m_inBackground = false;
};

}  // namespace Tarvok

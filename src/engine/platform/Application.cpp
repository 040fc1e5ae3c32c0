/*
 * Starts a run from its options, loads a scene into it, steps it, and takes it to the background
 * and back. Quit only raises a flag in the run's state, which IsQuitting reads. The listeners are
 * called later, by the destructor, which then goes to the background to flush the saves.
 */
#include "engine/platform/Application.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>

#include <random>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Saves.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Tarvok {
namespace {

struct Quitting {
    bool isRequested = false;
    Signal<> listeners;
};

// As the system would judge a write by this process.
bool MayWrite(const std::filesystem::path& path) {
    // AT_EACCESS asks for the effective user, not the real one. A missing path counts as writable,
    // so a folder without a save file yet is not taken for a read-only one.
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

void OpenSaveFolder(const std::filesystem::path& given) {
    const std::filesystem::path folder = std::filesystem::absolute(given);
    try {
        // This makes the folder, so it comes before the saves are opened in it.
        Device::SetDataFolder(folder);
        Saves::Current().Open(folder);
    } catch (const SaveFolderInUse& error) {
        throw SaveFolderError(folder, SaveFolderError::Cause::InUse, error.what());
    } catch (const std::exception& error) {
        const bool isReadOnly = !MayWrite(folder) || !MayWrite(folder / Saves::kFileName);
        throw SaveFolderError(folder, isReadOnly ? SaveFolderError::Cause::ReadOnly : SaveFolderError::Cause::Other,
                              error.what());
    }
}

}  // namespace

// The base is initialised before the members, so the message is built while `folder` still holds
// its path.
SaveFolderError::SaveFolderError(std::filesystem::path folder, Cause cause, const std::string& reason)
    : std::runtime_error(
          fmt::format("Can not use the save folder '{}': {}.", folder.string(), WithoutFullStop(reason))),
      folder(std::move(folder)),
      cause(cause),
      reason(reason) {}

Application::Application(const ApplicationOptions& options) {
    if (!options.home.empty()) OpenSaveFolder(options.home);
    if (!options.assets.empty()) Assets::SetRoot(options.assets);
    if (options.date) Clock::SetDate(*options.date);
    // A seed of 0 counts as given, because the optional is tested and not its value.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Screen::SetWindowSize(options.size);
}

Application::~Application() {
    // m_run is a member and is destroyed only after this body, so the listeners and the flush
    // still have it.
    Run::Get<Quitting>().listeners.Emit();
    EnterBackground();
}

void Application::LoadScene(const std::function<void(Node& root)>& prepare, std::string_view scene) {
    Node* root = Assets::Get<Template>(std::string(scene))->InstantiateInactive();
    if (prepare) prepare(*root);
    root->SetActive(true);
}

void Application::Step(double realSeconds) {
    Frame::Advance(realSeconds);
}

void Application::EnterBackground() {
    // A second call skips the pausing but still flushes. The destructor relies on that when the
    // game is already in the background.
    if (!std::exchange(m_inBackground, true)) {
        Input::QueueRelease();
        Scene::Current().SetPaused(true);
        Audio::Instance().SetPaused(true);
    }
    Saves::Current().Flush();
}

void Application::EnterForeground(double realSecondsAway) {
    // Does nothing without an EnterBackground before it. The clock moves on while the scene is
    // still paused, and the rest resumes in the reverse order of the pausing.
    if (!std::exchange(m_inBackground, false)) return;
    Clock::Skip(realSecondsAway);
    Audio::Instance().SetPaused(false);
    Scene::Current().SetPaused(false);
}

void Application::Quit() {
    Run::Get<Quitting>().isRequested = true;
}

bool Application::IsQuitting() {
    return Run::Get<Quitting>().isRequested;
}

void Application::OnQuit(Owner owner, std::function<void()> callback) {
    Run::Get<Quitting>().listeners.Connect(owner, std::move(callback));
}

}  // namespace Tarvok

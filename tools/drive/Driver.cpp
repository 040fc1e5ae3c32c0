/*
 * Runs the game one frame at a time on behalf of a script. Launch starts the scene, and nearly
 * everything after it comes down to queueing input or a message and then calling Step, which plays
 * the frame that takes it in. Waiting is done by StepUntil, which tests a condition between frames
 * and gives up after a set number of them. m_launched guards the methods that need a scene; Quit
 * clears it but keeps the log and the recorded calls.
 */
#include "drive/Driver.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/Framework.h"
#include "framework/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/framework_layer/UIExtension.h"
#include "game/startup/ProcedureMain.h"

namespace Tarvok {
namespace {

constexpr double kTransferSeconds = 1;
constexpr int kDragFrames = 12;
// The most frames that Open waits for a form.
constexpr int kOpenFrames = 60;

Node* LoadingScreen() {
    for (const Node* root : Scene::Current().Roots())
        if (Node* screen = root->FindDeep("LoadingForm")) return screen;
    return nullptr;
}

}  // namespace

Driver::Driver(ApplicationOptions options, GameSettings settings) {
    // With both filled in, a run that names neither still gets a fixed seed; only the date then
    // differs from run to run.
    options.seed = options.seed.value_or(0);
    options.date = options.date.value_or(std::time(nullptr));
    m_game.emplace(options, std::move(settings));
    // The listener writes into m_log, so it must not be called once this driver is gone.
    Log::Listen(this, [this](LogType type, const std::string& text) { m_log.push_back({type, text}); });
}

// Members go in reverse order of declaration: m_game is the last one declared and so goes first,
// while the native record and the log it reports to still exist.
Driver::~Driver() = default;

// A second call does nothing, so Start and Boot can follow a Launch or each other.
void Driver::Launch() {
    if (m_launched) return;
    m_game.value().Start(std::make_unique<RecordingNativeLayer>(m_native));
    // Set last, so a start that throws leaves the driver unlaunched.
    m_launched = true;
}

int Driver::Start() {
    return StepThroughStartUp(HasLoaded, "the loading screen is still there");
}

int Driver::Boot() {
    const int frames = StepThroughStartUp([] { return Framework::Procedure().Current<ProcedureMain>() != nullptr; },
                                          "the main procedure has not begun");
    // With the screen hidden HasLoaded holds as well, so a Start after this returns 0 at once.
    if (Node* screen = LoadingScreen()) screen->SetActive(false);
    return frames;
}

void Driver::Quit() {
    m_game.reset();
    m_launched = false;
}

// A screen that cannot be found counts as not loaded, which keeps Start from ending before the
// screen has appeared.
bool Driver::HasLoaded() {
    return LoadingScreen() && !LoadingScreen()->IsActive();
}

void Driver::AwaitTransfers() {
    Http::Current().AwaitTransfers(kTransferSeconds);
}

void Driver::Step(int frames) {
    RequireLaunched();
    for (int frame = 0; frame < frames; ++frame) {
        AwaitTransfers();
        m_game->App().Step();
    }
}

// The condition is tested before each frame and once more after the last. With mostFrames 3 that
// is up to three steps and four tests, and a condition that already holds costs no frame.
bool Driver::StepUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == mostFrames) return false;
        Step();
    }
    return true;
}

// Plays no frame itself; what the return sets off shows in the next Step.
void Driver::Away(double seconds) {
    RequireLaunched();
    m_game->App().EnterBackground();
    m_game->App().EnterForeground(seconds);
}

void Driver::Down(Vec2 point) {
    RequireLaunched();
    Input::QueuePress(CanvasScaler::CanvasToScreen(point));
    Step();
}

void Driver::Move(Vec2 point) {
    RequireLaunched();
    Input::QueueMove(CanvasScaler::CanvasToScreen(point));
    Step();
}

void Driver::Up() {
    Input::QueueRelease();
    Step();
}

void Driver::Wheel(float notches) {
    RequireLaunched();
    Input::QueueWheel({0, notches});
    Step();
}

void Driver::Tap(std::string_view target) {
    RequireLaunched();
    TapAt(FindPressPoint(target));
}

void Driver::TapAt(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Down(from);
    // The press was at the start, so the moves begin one twelfth along and the last lands exactly
    // on the end: from x 0 to 120 they go to 10, 20 and so on up to 120. With press, rest and
    // release a drag takes 16 frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    // A hand rests before it lets go, and the physics step sees where it has arrived.
    Step(2);
    Up();
}

void Driver::Type(const std::string& text) {
    // Checked first, as a keystroke needs a focused field to go to.
    if (!Input::TextInputField()) throw std::runtime_error("no field has the focus");
    Input::QueueKeystroke(text);
    Step();
}

std::vector<int> Driver::Forms() const {
    RequireLaunched();
    std::vector<int> ids;
    for (const UIFormLogic* form : Framework::UI().GetAllLoadedUIForms()) ids.push_back(FormIdOf(*form));
    return ids;
}

void Driver::Open(int formId, UserData userData) {
    RequireLaunched();
    const std::optional<int> serialId = UIExtension::OpenUIForm(formId, std::move(userData));
    // A refused request fails without playing a frame. An accepted one has a serial id at once,
    // but the form can be found only when it has loaded.
    if (!serialId || !StepUntil([&] { return Framework::UI().GetUIForm(*serialId) != nullptr; }, kOpenFrames))
        throw std::runtime_error(fmt::format("form {} did not open", formId));
}

void Driver::Shot(const std::filesystem::path& file) {
    RequireLaunched();
    WriteFile(file, Window::DrawScreenshot().ToPng());
}

void Driver::Send(const std::string& method, const std::string& text) {
    RequireLaunched();
    RecordingNativeLayer::Send(method, text);
    Step();
}

void Driver::RequireLaunched() const {
    if (!m_launched) throw std::runtime_error("the game has not been started");
}

// Shared by Start and Boot, which differ only in the condition and the message.
int Driver::StepThroughStartUp(const std::function<bool()>& isDone, std::string_view failure) {
    Launch();
    // Read after Launch, so the result covers only the frames played here.
    const int64_t firstFrame = Clock::FrameCount();
    if (!StepUntil(isDone, kStartFrames))
        throw std::runtime_error(fmt::format("{} after {} frames", failure, kStartFrames));
    return static_cast<int>(Clock::FrameCount() - firstFrame);
}

}  // namespace Tarvok

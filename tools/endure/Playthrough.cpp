/*
 * Runs one installation of the game again and again under a driver and keeps the first fault it
 * shows. Open builds the driver and hooks the log and the end of each frame, Start steps it
 * through loading and login, and Close tears it down and carries the game's clock over to the next
 * Open. The frame hook and the log handler note a fault in m_fault, and Check throws it later. The
 * folder, date and seed in m_options last across runs, while the watch flags are set afresh by
 * each Open.
 */
#include "endure/Playthrough.h"

#include "endure/Dice.h"
#include "endure/Invariants.h"
#include "endure/Setups.h"
#include "endure/Trial.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Frame.h"
#include "engine/core/Timer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Saves.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/EventComponent.h"
#include "game/online/GameTimer.h"
#include "game/player/TaskManager.h"
#include "game/shell/UIFormId.h"
#include "game/startup/LoadingForm.h"

namespace Tarvok {
namespace {

constexpr int kStartFrames = 6000;  // a login may take many tries
// Start taps the login at frames 60, 120 and so on to 5940, so 99 tries at most before
// kStartFrames ends the wait.
constexpr int kLoginFrames = 60;
constexpr std::string_view kAccountLogin = "OnLoginEvent";
constexpr std::string_view kGuestLogin = "OnTouristLoginEvent";
constexpr std::string_view kFailedNames = "LoadingForm/Failure/Names";
// In which the game counts what it held until the server's time came.
constexpr int kCountingFrames = 30;
constexpr int kLateClockOneIn = 3;
constexpr int kLateAgainOneIn = 4;

bool IsLoading() {
    return std::ranges::any_of(Scene::Current().Roots(), [](const Node* root) {
        const auto* screen = root->GetComponentInChildren<LoadingForm>();
        return screen && screen->GetNode()->IsActive();
    });
}

// What the loading screen names as failed, if it does.
std::optional<std::string> NamedFailure() {
    // A label without text still gives an engaged, empty string, so the failure is not taken for
    // none.
    for (const VisibleObject& object : ListVisibleObjects())
        if (object.IsCalled(kFailedNames)) return object.text.value_or("");
    return std::nullopt;
}

// The guest button stands for the whole panel, even where Start then taps the account login.
bool OffersLogin() {
    return std::ranges::any_of(ListVisibleObjects(), [](const auto& object) { return object.IsCalled(kGuestLogin); });
}

}  // namespace

Playthrough::Playthrough(Dice& dice, bool mayLackServer)
    : m_options{.home = m_home.Path(), .seed = dice.Bits(), .date = DrawDate(dice)}, m_hasAccount(dice.OneIn(2)) {
    Reinstall();
    m_options.size = dice.OneOf<PixelSize>({{540, 960}, {540, 1170}, {1280, 720}});
    const std::string settings = DrawSettings(dice, mayLackServer);
    const Progress progress = dice.OneOf({Progress::New, Progress::MidGame, Progress::MidGame, Progress::Late});
    Narrate(fmt::format("settings {}, progress {}", settings, static_cast<int>(progress)));
    if (progress != Progress::New) {
        Start();
        // Start has set this. Cleared, it keeps the frame checks off while Advance works on the
        // save.
        m_isPlaying = false;
        Advance(progress, dice);
        Close();
    }
    // Only now, so the run that prepares the save plays under default settings.
    m_settings = GameSettings::Parse(settings);
    // For a new game no Open has cleared the flag that Reinstall set, and the first run's tasks
    // would go unwatched.
    m_isReinstalled = false;
}

Playthrough::~Playthrough() {
    // Cleared first, so that the end of the driver can not call back into the owner. The driver
    // then goes while the watches still stand; left to the members' own order, they would go
    // before it.
    onSaved = {};
    m_driver.reset();
}

void Playthrough::Open(int64_t secondsLater) {
    *m_options.date += secondsLater;
    // A new seed for each run, or every run would draw the same chances.
    ++*m_options.seed;
    m_driver.emplace(m_options, m_settings);
    Log::SetHandler([this](LogType type, const std::string& message) { OnLog(type, message); });
    Device::SetNetworkReachable(true);
    // AnswerNativeCalls ends the advertisements instead, with adOutcome and after adSeconds.
    Drive().SetAdOutcome(AdOutcome::Never);
    network.Install();
    network.clock = std::exchange(nextClock, {});
    if (network.clock.IsLate())
        Narrate(fmt::format("the time server is down {}, refuses {}, and then is {} s late {} times",
                            network.clock.isDown, network.clock.refusals, network.clock.lateSeconds,
                            network.clock.lateAnswers));
    Frame::On(Phase::Save, &*m_driver, [this] { OnFrameEnded(); });
    m_isWatched = m_watchesTime;
    // The first run after Reinstall is spared the task watch, as records may come back from the
    // server. The exchange clears the flag, so the run after it is watched again.
    m_areTasksWatched = !std::exchange(m_isReinstalled, false);
    m_isListening = false;
    m_timeKnownAt.reset();
    if (!m_isWatched) return;
    m_timeAway.Begin();
    m_tasks.Begin();
}

void Playthrough::WatchTime(Dice& dice) {
    // Open copies this into m_isWatched, so a run that is already open stays as it was.
    m_watchesTime = true;
    m_hasLateClocks = dice.OneIn(kLateClockOneIn);
    if (m_hasLateClocks) nextClock = DrawLateClock(dice);
}

void Playthrough::DrawNextClock(Dice& dice) {
    // In a case without late clocks the && stops before the second draw, and the dice are left
    // untouched.
    nextClock = m_hasLateClocks && dice.OneIn(kLateAgainOneIn) ? DrawLateClock(dice) : Network::TimeServer{};
}

void Playthrough::GoAway(double seconds) {
    Drive().Away(seconds);
    // Before OnReturn, so that the saves are judged before this time away is added to what is
    // owed.
    if (m_isPlaying && !Application::IsQuitting()) CheckWatches(false);
    m_timeAway.OnReturn(seconds);
    if (onSaved) onSaved();
}

void Playthrough::Start() {
    if (!IsOpen()) Open();
    Drive().Launch();
    for (int frame = 1; IsLoading(); ++frame) {
        Check();
        if (const std::optional<std::string> failed = NamedFailure())
            throw StopsOnFailure(fmt::format("the loading screen names {} as failed", *failed));
        if (frame == kStartFrames) {
            Illustrate(Drive());
            throw DoesNotStart("the game does not get past its loading screen");
        }
        Drive().Step();
        if (frame % kLoginFrames != 0 || !OffersLogin()) continue;
        Drive().Tap(m_hasAccount ? kAccountLogin : kGuestLogin);
        // Whatever state the network was left in, it is up from the first login tap on.
        network.state = Network::State::Up;
    }
    // Until here OnFrameEnded skips the balances, the board and the watches, though errors in the
    // log already count.
    m_isPlaying = true;
}

void Playthrough::Close() {
    if (!IsOpen()) return;
    // Read while the run still has its clock. The next Open adds its seconds to this, not to the
    // date on which the run began.
    m_options.date = Clock::UnixMilliseconds() / 1000;
    // By then the scene has written its last, and the stores still stand.
    Run::AtEnd([this, wasPlaying = std::exchange(m_isPlaying, false)] {
        if (wasPlaying && !Application::IsQuitting()) CheckWatches(false);
        if (onSaved) onSaved();
    });
    // This runs the AtEnd callback, whose faults the Check below then throws.
    m_driver.reset();
    Check();
}

// The game would not draw its id from the seed.
void Playthrough::Reinstall() {
    m_isReinstalled = true;
    // Open steps the same seed, so no id repeats an earlier one. A seed of 254 becomes 255 and is
    // written as 30 zeros and ff.
    WriteFile(Home() / "DeviceId.txt", fmt::format("{:032x}", ++*m_options.seed));
}

void Playthrough::Check() const {
    // The fault is not cleared, so once there is one, each later call throws it again.
    Require(m_fault.empty(), m_fault);
}

bool Playthrough::Shows(std::string_view text) {
    return std::ranges::any_of(ListVisibleObjects(), [&](const VisibleObject& object) {
        return object.text && object.text->find(text) != std::string::npos;
    });
}

void Playthrough::OnFrameEnded() {
    // Counted first, so that a fault noted below carries this frame's number.
    ++m_frames;
    ++Tally::Shared().frames;
    Drive().TakeLog();
    AnswerNativeCalls();
    ListenForCounts();
    if (onSaved) onSaved();
    // The debug panel wipes the save and quits.
    if (!m_isPlaying || Application::IsQuitting() || demands == Demands::Survival) return;
    // Under Soundness these two still hold, while CheckWatches returns at once.
    Note(Invariants::CheckBalances());
    Note(Invariants::CheckBoard());
    CheckWatches(true);
}

// From the first frame that can, so that what is counted on the way to the home screen is heard too.
void Playthrough::ListenForCounts() {
    // Tried each frame until the component exists, then once per run, or a count would be heard
    // twice.
    if (!m_isWatched || m_isListening) return;
    EventComponent* events = Run::Find<EventComponent>();
    if (!events) return;
    events->Subscribe<TaskEventArgs>(&Drive(), [this](const TaskEventArgs& event) {
        if (Run::Find<TaskManager>()) m_tasks.OnCounted(event);
    });
    m_isListening = true;
}

void Playthrough::CheckWatches(bool isFrameEnd) {
    if (!m_isWatched || demands != Demands::All) return;
    // The debug panel sets the records as it likes. On the way out the driver is gone.
    if (isFrameEnd && std::ranges::count(Drive().Forms(), static_cast<int>(UIFormId::CheatForm)) > 0)
        m_isWatched = false;
    if (!m_isWatched) return;
    const GameTimer* clock = Run::Find<GameTimer>();
    const bool isTimeKnown = clock && clock->timeGot();
    // Keeps the first such frame. Known at frame 500, the time lets the tasks be held to the full
    // count from frame 530 on.
    if (isTimeKnown && !m_timeKnownAt) m_timeKnownAt = m_frames;
    Note(m_timeAway.Check(isTimeKnown));
    // Those of the frame are heard in the next.
    if (m_areTasksWatched && isFrameEnd)
        Note(m_tasks.Check(isTimeKnown, isTimeKnown && m_frames - *m_timeKnownAt >= kCountingFrames));
}

void Playthrough::AnswerNativeCalls() {
    for (const NativeCall& call : Drive().TakeNativeCalls()) {
        if (call.method == "onLogin") RecordingNativeLayer::Send("UserLoginData", kAccount);
        // The outcome is copied now, so a later change of adOutcome leaves an advertisement under
        // way as it was.
        if (call.method == "showAD")
            Timer::After(&Drive(), adSeconds,
                         [call, outcome = adOutcome] { RecordingNativeLayer::EndAd(call, outcome); });
    }
}

void Playthrough::OnLog(LogType type, const std::string& message) {
    if (type == LogType::Log || type == LogType::Warning) return;
    Narrate(fmt::format("logged {}: {}", LogTypeName(type), message));
    if (demands == Demands::All) Note("logged: " + message);
}

void Playthrough::Note(const std::string& fault) {
    // Later faults are often only the results of the first. An empty one is no fault, so a
    // checker's result can be passed straight in.
    if (m_fault.empty() && !fault.empty()) m_fault = fmt::format("{} (frame {})", fault, m_frames);
}

}  // namespace Tarvok

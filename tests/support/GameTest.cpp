/*
 * Runs the game through a Driver that can be ended and begun again on the same save folder.
 * Reopen, Configure, Seed and ReopenOn all come down to ReopenAt, which ends the old run, lets the
 * caller touch the folder and calls Begin. Logged errors gather in m_errors across runs until
 * TakeErrors or the destructor looks at them.
 */
#include "support/GameTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/platform/Preferences.h"

namespace Tarvok {

GameTest::GameTest() : m_options{.home = m_home.Path(), .date = kFirstDate} {
    Begin();
}

GameTest::~GameTest() {
    // The run ends first, so that errors logged while it quits are counted too.
    m_driver.reset();
    EXPECT_THAT(m_errors, testing::IsEmpty());
}

void GameTest::Configure(std::string_view settingsJson) {
    m_settings = GameSettings::Parse(settingsJson);
    // A Driver gets its settings and options when it is made, so a change needs a new one.
    Reopen();
}

void GameTest::Seed(uint64_t seed) {
    m_options.seed = seed;
    Reopen();
}

void GameTest::Reopen(int64_t secondsLater, const std::function<void()>& whileClosed) {
    // The game's clock is in milliseconds and dates are in seconds. It is read here, while the old
    // run still stands.
    ReopenAt(Clock::UnixMilliseconds() / 1000 + secondsLater, whileClosed);
}

void GameTest::ReopenAt(int64_t date, const std::function<void()>& whileClosed) {
    m_options.date = date;
    // The old run must be gone before `whileClosed`, or what it writes on quitting would land on
    // top of the changes made there.
    m_driver.reset();
    if (whileClosed) whileClosed();
    Begin();
}

void GameTest::Restart(int64_t secondsLater) {
    Reopen(secondsLater);
    Start();
}

std::unique_ptr<GameTest::HomeCopy> GameTest::CopyHome() const {
    auto copy = std::make_unique<HomeCopy>();
    std::filesystem::copy(Home(), copy->folder.Path(), std::filesystem::copy_options::recursive);
    copy->date = Clock::UnixMilliseconds() / 1000;
    return copy;
}

std::vector<std::unique_ptr<GameTest::HomeCopy>> GameTest::StepKeepingSaves(int frames) {
    std::vector<std::unique_ptr<HomeCopy>> copies;
    // The watching ends with this object, on return, so the callback does not outlive `copies`.
    const Object watch;
    KeepSaves(copies, watch);
    Step(frames);
    return copies;
}

void GameTest::KeepSaves(std::vector<std::unique_ptr<HomeCopy>>& copies) {
    // Tied to the driver, so it lasts until this run ends; `copies` is held by reference and must
    // live as long.
    KeepSaves(copies, Drive());
}

// At the end of a frame the stores hold what it saved.
void GameTest::KeepSaves(std::vector<std::unique_ptr<HomeCopy>>& copies, const Object& watch) {
    const auto saved = [] { return std::pair(Preferences().All(), StoredSettings().All()); };
    // `last` starts as the stores are now, so a frame is copied only if it changed something. If
    // frames 1 to 3 leave the stores at A, B, B, starting from A, one copy is made, after frame 2.
    Frame::On(Phase::Save, &watch, [this, &copies, saved, last = saved()]() mutable {
        if (auto now = saved(); now != last) {
            copies.push_back(CopyHome());
            last = std::move(now);
        }
    });
}

void GameTest::ReopenOn(const HomeCopy& copy, int64_t secondsLater) {
    // The folder is replaced after the old run has quit, which discards whatever it wrote on the
    // way out. That is how KillAndReopen loses it.
    ReopenAt(copy.date + secondsLater, [&] {
        std::filesystem::remove_all(Home());
        std::filesystem::copy(copy.folder.Path(), Home(), std::filesystem::copy_options::recursive);
    });
}

void GameTest::StepSeconds(double seconds) {
    // Rounded, so a quotient that lands just under a whole number does not cost a frame.
    Step(RoundTo<int>(seconds / Clock::kFixedStep));
}

void GameTest::StepUntil(const std::function<bool()>& condition, int mostFrames, const char* file, int line) {
    if (!Drive().StepUntil(condition, mostFrames))
        throw std::runtime_error(fmt::format("{}:{}: still waiting after {} frames", file, line, mostFrames));
}

void GameTest::Tap(std::string_view target) {
    // The outcome of the wait is not looked at: after kPatienceFrames the tap is tried all the
    // same.
    Drive().StepUntil([&] { return CanPress(target); }, kPatienceFrames);
    Drive().Tap(target);
}

std::vector<std::string> GameTest::VisibleTexts() {
    std::vector<std::string> texts;
    for (const VisibleObject& object : ListVisibleObjects())
        if (object.text && !object.text->empty()) texts.push_back(*object.text);
    return texts;
}

bool GameTest::Shows(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::optional<VisibleObject> GameTest::Find(std::string_view target) {
    std::optional<VisibleObject> found;
    for (VisibleObject& object : ListVisibleObjects())
        if (object.IsCalled(target)) found = std::move(object);
    return found;
}

void GameTest::Shot(std::string_view name) {
    const char* folder = std::getenv("TARVOK_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Drive().Shot(fmt::format("{}/{}.png", folder, name));
}

void GameTest::Begin() {
    m_driver.emplace(m_options, m_settings);
    // The handler is set for each run. Plain logs and warnings pass; all other types are kept and
    // fail the test unless taken.
    Log::SetHandler([this](LogType type, const std::string& message) {
        if (type != LogType::Log && type != LogType::Warning) m_errors.push_back(message);
    });
}

void GameTest::AwaitForm(int id, bool open) {
    if (!Drive().StepUntil([&] { return IsOpen(id) == open; }, kPatienceFrames))
        throw std::runtime_error(fmt::format("form {} did not {}; open are {}", id, open ? "open" : "close",
                                             testing::PrintToString(OpenForms())));
}

}  // namespace Tarvok

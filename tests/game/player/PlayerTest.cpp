/*
 * Runs the player's services in a fresh application whose HTTP requests go to a scripted server
 * and whose log goes into lists that the tests take from. Restart builds the application and then
 * puts the log handler, native layer, server, clock address, Ball table and subscriptions in
 * place, so a new run begins with the same set. A request is counted in Send and answered by a
 * timer, which is why a test has to Step before it looks for the effect.
 */
#include "game/player/PlayerTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Timer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "game/common/GMNotification.h"
#include "game/online/TimeUtils.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/rows/BallRows.h"
#include "support/AssetSources.h"

namespace Tarvok {
namespace {

constexpr const char* kClockAddress = "clock";

}  // namespace

class PlayerTest::ScriptedServer : public Http {
public:
    explicit ScriptedServer(PlayerTest& test) : m_test(test) {}

    void Send(Owner owner, HttpRequest request, Callback callback) override {
        const std::string command = ReplaceAll(request.url, ".action", "");
        ++m_test.m_requestCounts[command];
        // The answer is looked up when the timer fires, so a reply scripted after Send but before
        // that moment still counts.
        Timer::After(owner, 0, [this, command, callback] { callback(Answer(command)); });
    }

private:
    HttpResponse Answer(const std::string& command) const {
        // While the clock is down no refusal is used up, and the check against zero keeps the
        // counter from going below it: with 2 refusals, two requests get 503 and the third gets
        // the time in seconds.
        if (command == kClockAddress)
            return m_test.m_isClockDown || (m_test.m_clockRefusals > 0 && m_test.m_clockRefusals--)
                       ? HttpResponse{503, "Service Unavailable", ""}
                       : HttpResponse{200,
                                      fmt::format(R"({{"responseMsg":{{"data":{{"value":{}}}}}}})",
                                                  Clock::UnixMilliseconds() / 1000),
                                      ""};
        const auto reply = m_test.m_replies.find(command);
        return reply == m_test.m_replies.end() ? HttpResponse{0, "", "down"} : HttpResponse{200, reply->second, ""};
    }

    PlayerTest& m_test;
};

PlayerTest::PlayerTest() {
    Restart();
}

PlayerTest::~PlayerTest() {
    // The application goes first, so that the check comes after it has shut down.
    m_application.reset();
    EXPECT_THAT(m_errors, testing::IsEmpty());
}

void PlayerTest::Restart(int64_t date, const std::filesystem::path& home) {
    // emplace destroys the run in progress before it starts the next, so two applications do not
    // share a folder.
    m_application.emplace(
        ApplicationOptions{.home = home.empty() ? Home() : home, .assets = {}, .seed = 0, .date = date});
    Log::SetHandler([this](LogType type, const std::string& message) {
        if (type != LogType::Log) (type == LogType::Warning ? m_warnings : m_errors).push_back(message);
    });
    NativeLayer::Install(std::make_unique<RecordingNativeLayer>(m_native));
    Http::Install(std::make_unique<ScriptedServer>(*this));
    Device::SetNetworkReachable(true);
    GameEntry::Config().TimeUrl = kClockAddress;
    AddTable(std::make_shared<DataTable<DRBall>>(), {ReadFile(AssetSources() / "tables/Ball.txt").value()});
    for (const int id : {100, 1002, 3001})
        GMNotification::Instance().AddNotification(id, this, &PlayerTest::OnNotification);
}

void PlayerTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Http::Current().AwaitTransfers(5);
        m_application->Step();
    }
}

void PlayerTest::StepSeconds(double seconds) {
    // 60 frames make a second, so 10.1 seconds are 606 steps.
    Step(RoundTo<int>(seconds * 60));
}

void PlayerTest::AwaitServerTime() {
    for (int frame = 0; frame < 10 && !TimeUtils::IsNetTime(); ++frame) Step();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(TimeUtils::IsNetTime());
}

// Without the form table, asking for a form leaves a warning that names it.
int PlayerTest::TakeOpenings(UIFormId form) {
    return std::erase(m_warnings, fmt::format("Can not load UI form '{}' from data table.", static_cast<int>(form)));
}

void PlayerTest::AddTable(std::shared_ptr<DataTableBase> table, const std::vector<std::string>& rows) {
    DataTableRequest request;
    request.Table = std::move(table);
    request.Form = LoadType::Text;
    GameEntry::DataTable().AddDataTable(request, ReplaceAll(Join(rows, "\n"), "|", "\t"));
}

void PlayerTest::OnNotification(const GMEventArgs& args) {
    m_notifications.push_back(fmt::format("{} {}", args.m_eventId, args.EventType));
}

}  // namespace Tarvok

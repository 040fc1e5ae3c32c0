/*
 * Plays the whole game against a server of each kind: the desktop's local one, one that can not be
 * reached, one that answers 503, and one that answers nonsense. The fixtures that own a server are
 * the first base of their test class, so C++ builds the server before the game's fixture and
 * destroys it after. A test configures the address before the game starts, plays a little, and
 * then compares the board, the player's record and the saved data. Cells are numbered from 1 in
 * drags, while balls are numbered from 0.
 */
#include <atomic>
#include <map>
#include <mutex>

#include "desktop/native/DesktopNativeLayer.h"
#include "desktop/server/HttpServer.h"
#include "desktop/server/LocalServer.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/online/SDKComponent.h"
#include "game/player/AllUserData.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"
#include "support/BoardTest.h"

namespace Tarvok {
namespace {

// The whole game with the desktop's own native layer and a real server, or none.
class OnlinePlayTest : public BoardTest {
protected:
    OnlinePlayTest() { Configure(R"({"LocalServer": {"notices": []}})"); }

    static void UseDesktopLayer() { NativeLayer::Install(std::make_unique<DesktopNativeLayer>()); }
    static const GMUserData& Record() { return PlayerService::Instance().UserData(); }
};

TEST_F(OnlinePlayTest, AnAdvertisementCoversTheHomeScreenAndPaysOnce) {
    StartWith({0, 0, 1, kEmpty});
    UseDesktopLayer();
    Tap("OnDiamondAd");
    Step(30);
    Shot("advertisement");
    // Cells 1 and 2 both hold ball 0, so this drag would merge them if it reached the board. The
    // unchanged board at the end shows that the advertisement took it.
    Drag(At(1), At(2));
    EXPECT_EQ(Record().Diamond, 0);

    StepUntil([] { return Record().Diamond > 0; });
    const int64_t paid = Record().Diamond;
    // The seconds after the first payment give a second one time to show. Comparing with the
    // amount paid keeps the size of the reward out of the test.
    StepSeconds(4);
    EXPECT_EQ(Record().Diamond, paid);
    EXPECT_THAT(Board(), testing::ElementsAre(0, 0, 1, kEmpty));
}

TEST_F(OnlinePlayTest, LoggingInDuringTheTutorialBringsAnotherInstallationsGame) {
    AllUserData copy;
    copy.mUserData = {.Diamond = 77, .Level = 6, .BallLevel = 8, .GameLevel = 12, .CurrentBallId = 5};
    copy.mGridDataList.emplace();
    const std::vector<int> balls = {7, kEmpty, 5, 5, 2, kEmpty};
    for (const int ballId : balls) copy.mGridDataList->AddData({.BallId = ballId}, false);
    ServerState server;
    server.accounts.push_back("account-local-" + Device::UniqueIdentifier());
    server.uploads.push_back({server.accounts.back(), "other", JsonValue::Parse(ToJson(copy))});
    // The state file has to be in place before Start, so that the server knows the account and
    // holds the copy when the login asks for them.
    WriteFile(Home() / LocalServer::kStateFile, ToJson(server));

    Start();
    AwaitOpen(UIFormId::GuideForm);
    UseDesktopLayer();
    GameEntry::SDK().Login(3);
    AwaitClosed(UIFormId::GuideForm);
    Settle();
    Shot("downloaded");
    EXPECT_EQ(Board(), balls);
    EXPECT_EQ(Record().Diamond, 77);
    ExpectInStep();

    // Once this installation has uploaded, the copy is its own and does not come back.
    StepSeconds(31);
    // Makes this installation's record differ from the copy by one: 78 after the restart is its
    // own record, 77 would be the copy brought in again.
    PlayerService::Instance().AddDiamond(int64_t{1});
    Restart();
    StepSeconds(1);
    EXPECT_EQ(Record().Diamond, 78);
}

TEST_F(OnlinePlayTest, WithTheServerDownTheBoardPlaysAndIsSaved) {
    Configure(R"({"ServerUrl": "http://127.0.0.1:1/"})");
    StartWith({0, 0, 1, kEmpty});
    DragBall(1, 2);
    StepSeconds(6);
    const std::vector<int> board = Board();
    // Balls 0 and 0 merge into a 1 beside the 1 already there. Only the ones are counted, so
    // whatever else the cells hold by now does not matter.
    EXPECT_EQ(std::ranges::count(board, 1), 2);
    KillAndReopen();
    EXPECT_EQ(SavedBoard(), board);
}

// Answers every request with 503 and counts them by path. It comes first, so that it outlives the game's connections.
class DownServer {
protected:
    std::map<std::string, int> TakeCounts() {
        const std::scoped_lock lock(m_mutex);
        // Empties the map under the same lock that the handler takes, so a request falls into one
        // batch and is never counted in two.
        return std::exchange(m_counts, {});
    }

    std::mutex m_mutex;
    std::map<std::string, int> m_counts;
    // Declared last, so that it starts after the lock and the map that its handler uses, and goes
    // before them.
    HttpServer m_down{[this](const HttpRequest& request) {
        const std::scoped_lock lock(m_mutex);
        ++m_counts[request.url];
        return HttpResponse{503, "<h1>Service Unavailable</h1>", {}};
    }};
};

class DownServerTest : protected DownServer, public OnlinePlayTest {};

// Each request that asks again by itself asked every frame, or every ten seconds, before.
TEST_F(DownServerTest, IsAskedAHandfulOfTimesAndAgainAtOnceWhenTheGameComesBack) {
    // Url() has to end in a slash, since time.action is put straight behind it and counted below
    // as /time.action.
    Configure(fmt::format(R"({{"ServerUrl": "{0}", "TimeUrl": "{0}time.action"}})", m_down.Url()));
    StartWith({0, 0, 1, kEmpty});
    // Drops what the start itself asked, so that the limit of 4 holds for ten seconds of plain
    // running.
    TakeCounts();
    StepSeconds(10);
    for (const auto& [path, count] : TakeCounts()) EXPECT_LE(count, 4) << path;

    Drive().Away(30);
    Step(3);
    const std::map<std::string, int> asked = TakeCounts();
    // A path that was not asked counts as 0 and fails under its own name, where at() alone would
    // throw.
    for (const char* path : {"/time.action", "/findSwitchs.action", "/findConfiguration.action"})
        EXPECT_EQ(asked.contains(path) ? asked.at(path) : 0, 1) << path;
}

// Logs a guest in, offers a copy that no board could hold, and answers everything else with what no command answers.
// It comes first, so that it outlives the game's connections.
class NonsenseServer {
protected:
    static HttpResponse Answer(const HttpRequest& request, int count) {
        if (request.url == "/userLogin.action") return {200, R"({"value":"guest-nonsense"})", {}};
        if (request.url == "/findUserData.action")
            return {200, R"({"dataType":1,"mGridDataList":{"m_list":[{"m_id":1,"m_ballId":3}]}})", {}};
        const std::vector<HttpResponse> nonsense = {
            {502, "<html>Bad Gateway</html>", {}},
            {200, R"({"value":[1,)", {}},
            {200, "\xff\xfe", {}},
            {200, R"({"responseMsg":7})", {}},
            {500, R"({"value":1})", {}},
            {200, R"({"responseMsg":{"command":"findSwitchs","data":{"error":0,"value":[{"id":1,"_switch":1}]}}})", {}},
            {200, R"({"value":"not a list"})", {}},
        };
        // Goes round the list by request number: number 9 gets entry 9 % 7 = 2, the two bytes that
        // are not UTF-8. Logins and copies are answered above but use up numbers too.
        return nonsense[static_cast<size_t>(count) % nonsense.size()];
    }

    std::atomic<int> m_answers = 0;
    HttpServer m_nonsense{[this](const HttpRequest& request) { return Answer(request, m_answers++); }};
};

class NonsenseTest : protected NonsenseServer, public OnlinePlayTest {};

TEST_F(NonsenseTest, AgainstAServerThatTalksNonsenseTheBoardPlaysAndIsSaved) {
    Configure(fmt::format(R"({{"ServerUrl": "{0}", "TimeUrl": "{0}time.action"}})", m_nonsense.Url()));
    StartWith({0, 0, 1, kEmpty});
    DragBall(1, 2);
    StepSeconds(40);
    const std::vector<int> board = Board();
    EXPECT_EQ(std::ranges::count(board, 1), 2);
    EXPECT_GT(m_answers, 10);
    // One of the nonsense answers turns switch 1 on, in an envelope around the data. A value of 0
    // shows that it was not taken for a list of switches.
    EXPECT_EQ(PlayerService::Instance().GetSwitch(SwitchID::SID_1), 0);
    EXPECT_EQ(Record().UserId, "guest-nonsense");
    EXPECT_FALSE(GameEntry::SDK().IsLoginStatus()) << "the copy was refused, so nothing may be uploaded";
    KillAndReopen();
    EXPECT_EQ(SavedBoard(), board);
    for (const auto& [key, value] : Preferences().All()) EXPECT_FALSE(key.ends_with(".unreadable")) << key;
}

TEST_F(OnlinePlayTest, TheBackgroundSavesTheRecordsInUse) {
    Boot();
    GashaponData::Instance().count = 4;
    Drive().Away(1);
    EXPECT_EQ(FromJson<GashaponData>(Preferences().GetString("Gashapon")).count, 4);
    // Going to the background writes the records that were touched, as Gashapon was here. Piece
    // was not, so it gets no key.
    EXPECT_FALSE(Preferences().HasKey("Piece"));
}

}  // namespace
}  // namespace Tarvok

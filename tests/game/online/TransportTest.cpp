/*
 * Runs the game's network code against real loopback sockets and checks what goes onto the wire,
 * what reaches a callback and what is written to the log. A test sets an answer, sends a command,
 * steps the frames so that the exchange can happen, and then looks at the recorded requests, the
 * outcomes or m_log. CannedServer covers complete answers, while SilentPort covers late, cut off
 * or refused connections. Taking the requests also empties the list, so a test that counts them
 * depends on where it last took them.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "desktop/server/HttpServer.h"
#include "desktop/server/LocalServer.h"
#include "engine/core/Clock.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/online/AsyncImageDownload.h"
#include "game/online/GameTimer.h"
#include "game/online/NetService.h"
#include "game/player/AllUserData.h"
#include "support/OnlineTest.h"

namespace Tarvok {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

// One minute at sixty frames a second, the unit in which the clock test measures its waits.
constexpr int kMinuteFrames = 3600;

// A server that gives every request the same answer.
class CannedServer {
public:
    // The answer stays in place for later requests until another call replaces it, so it has to be
    // set before the request is sent.
    void AnswerWith(int status, std::string body) {
        const std::lock_guard lock(m_mutex);
        m_answer = {status, std::move(body), {}};
    }
    // Hands over the recorded requests and leaves an empty list, so the next call returns just
    // those that came in between.
    std::vector<HttpRequest> TakeRequests() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_requests, {});
    }
    const std::string& Url() const { return m_server.Url(); }

private:
    // Guards m_answer and m_requests, which the server's handler and the test both use.
    std::mutex m_mutex;
    HttpResponse m_answer{200, R"({"value":1})", {}};
    std::vector<HttpRequest> m_requests;
    // Declared last, so it is built after the mutex, the answer and the list that its handler
    // uses, and is destroyed before them. Moving it up would let the handler touch members that do
    // not exist yet or are already gone.
    HttpServer m_server{[this](const HttpRequest& request) {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        return m_answer;
    }};
};

// A port that takes connections and says nothing until it is told to.
class SilentPort {
public:
    SilentPort() {
        // Port 0 lets the system pick a free port, so that tests do not collide; getsockname reads
        // the chosen number back for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Listening is enough for a client to connect and send its request, since the system
        // completes the connection before accept is called. The client then waits for an answer.
        listen(m_socket, 4);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~SilentPort() {
        // Without a call to SayAndHangUp this is still -1, for which close merely returns an
        // error.
        close(m_connection);
        close(m_socket);
    }

    // The listening socket does not block, so accept fails at once if no client has connected yet.
    // Step the frames after sending a command and before calling this.
    void SayAndHangUp(std::string_view bytes) {
        m_connection = accept(m_socket, nullptr, nullptr);
        EXPECT_EQ(write(m_connection, bytes.data(), bytes.size()), std::ssize(bytes));
        // Ends the outgoing stream while the socket stays open, so the client reads the bytes and
        // then the end of the stream.
        shutdown(m_connection, SHUT_WR);
    }

    std::string url;

private:
    // Opened by the initializer, so it is ready when the constructor's body binds it.
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_connection = -1;
};

// The server comes first, so that it outlives the run's connections.
class TransportTest : protected CannedServer, public OnlineTest {
protected:
    TransportTest() { UseServer(Url()); }

    // Each outcome lands in m_outcomes: the reply's value, or -1 for a failure.
    void CheckMail(const Object* owner) {
        CommandHandler::Send(owner, Commands::CheckMail,
                             [this](const NetIntValue* reply) { m_outcomes.push_back(reply ? reply->value : -1); });
    }

    // Filled in the order in which the callbacks run. A request without an outcome adds nothing,
    // which is how the tests tell a dropped callback from a failure.
    std::vector<int> m_outcomes;
};

TEST_F(TransportTest, ARequestIsExactToTheByte) {
    // Without data the command still carries an empty object, and the request's number goes out as
    // a string: "1" here and "2" for the next one.
    Ask(Commands::CheckMail);
    Ask(Commands::AdviceKeslin, NetStringValue("[a] 好+~*"), "u\"1");

    const std::vector<HttpRequest> requests = TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(*requests[0].body, HasSubstr("%22timestamp%22%3a%221%22"));
    EXPECT_THAT(*requests[0].body, HasSubstr("%22data%22%3a%7b%7d%2c"));
    EXPECT_EQ(requests[1].url, "/adviceKeslin.action");
    EXPECT_EQ(requests[1].contentType, "application/x-www-form-urlencoded");
    // The whole body is percent-encoded with lower-case hex digits, even the "=" after requestMsg.
    // A space becomes %20 and "+" becomes %2b, while "~" and "*" stay as they are. The quote in
    // the user id is first escaped for JSON and then encoded, which gives %5c%22. The value's "]"
    // is expected as %23%5b, that is "#[".
    EXPECT_EQ(*requests[1].body,
              "requestMsg%3d%7b%22command%22%3a%22adviceKeslin%22%2c%22timestamp%22%3a%222%22%2c%22channelId%22%3a"
              "%22desktop%22%2c%22userId%22%3a%22u%5c%221%22%2c%22data%22%3a%7b%22error%22%3a0%2c%22value%22%3a"
              "%22%5ba%23%5b%20%e5%a5%bd%2b~*%22%7d%2c%22deviceId%22%3a%22" +
                  Device::UniqueIdentifier() + "%22%2c%22version%22%3a%22" + Device::Version() +
                  "%22%2c%22dataType%22%3a0%7d");
}

// An upload holds the player's whole record and the device's id, and comes every half minute.
TEST_F(TransportTest, ARequestIsLoggedByItsCommandSizeAndAnswerAndNotByItsBody) {
    AllUserData copy;
    copy.mUserData.emplace().NickName = "Yarrowleaf";
    Ask(Commands::UpdataUserData, copy, "u1");
    const std::vector<HttpRequest> requests = TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& onTheWire = requests[0].body.value();
    // The log counts the bytes before encoding. For example, "%7b%22a" has 7 characters and 2
    // percent signs, so it stands for 7 - 4 = 3 bytes.
    const auto sent = onTheWire.size() - 2 * std::ranges::count(onTheWire, '%');  // each "%xx" is one byte
    EXPECT_THAT(m_log, HasSubstr("upDataUserData: " + std::to_string(sent) + " bytes sent\n"));
    // The 11 bytes are the default answer, {"value":1}.
    EXPECT_THAT(m_log, ContainsRegex("upDataUserData: answered 200 with 11 bytes in [0-9]+ ms\n"));
    // A name from the record, the device's id and a word from the answer stand for the three
    // things that must stay out of the log.
    for (const std::string& written : {std::string("Yarrowleaf"), Device::UniqueIdentifier(), std::string("value")})
        EXPECT_THAT(m_log, Not(HasSubstr(written))) << written;
}

TEST_F(TransportTest, ARequestGivenAsTextIsPostedOnlyWhenItHasABody) {
    // The part before "#" becomes the path and the part after it the encoded body. "fetch#" is
    // sent without a body, while a text with no "#" or with two of them is not sent. Stepping
    // inside the loop keeps the requests in the order of the texts.
    for (const char* text : {"note#a=b", "fetch#", "none", "too#many#parts"}) {
        NetService::Instance().HttpUrl(text);
        StepOnline(3);
    }
    const std::vector<HttpRequest> requests = TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(std::tie(requests[0].url, requests[0].body), testing::FieldsAre("/note.action", "a%3db"));
    EXPECT_THAT(std::tie(requests[1].url, requests[1].body), testing::FieldsAre("/fetch.action", std::nullopt));
}

TEST_F(TransportTest, EveryKindOfReplyEndsInOneCallback) {
    enum End { Succeeds, Fails, TimesOut };
    // A reply that can be matched to the command ends at once, in success or failure; one that
    // cannot leaves the command waiting until the timeout. A wrong timestamp or command name,
    // missing data or broken JSON belong to the second kind. A data object that begins with
    // "error" fails even when the number is 0, whereas an error of 0 after the value passes.
    // Status 500 with a full reply succeeds, but 502 with a bare value fails. The 200,000 nested
    // brackets would exhaust the stack of a parser that recurses without a limit.
    const std::vector<std::tuple<int, std::string, End>> cases = {
        {200, R"({"responseMsg":{"command":"checkMail","data":{"value":1,"error":0}}})", Succeeds},
        {200, R"({"responseMsg":{"cmd":"checkMail","timestamp":"","data":{"value":1,"new":2}}})", Succeeds},
        {500, R"({"responseMsg":{"command":"checkMail","data":{"value":1}}})", Succeeds},
        {200, R"({"value":1})", Succeeds},
        {200, R"({"responseMsg":{"command":"checkMail","data":{"error":0,"value":1}}})", Fails},
        {200, R"({ "error" : 3, "value": 1 })", Fails},
        {200, R"({"value":[]})", Fails},
        {200, "7", Fails},
        {502, R"({"value":1})", Fails},
        {502, "<html>no responseMsg</html>", Fails},
        {404, "", Fails},
        {200, R"({"responseMsg":{"command":"checkMail","timestamp":"4","data":{"value":1}}})", TimesOut},
        {200, R"({"responseMsg":[{"command":"checkMail","data":{"value":1}}]})", TimesOut},
        {200, R"({"responseMsg":{"command":"findMail","data":{"value":1}}})", TimesOut},
        {200, R"({"responseMsg":{"command":"checkMail"}})", TimesOut},
        {200, R"({"responseMsg":{"command":"checkMail","data":{"val)", TimesOut},
        {200, "<html>\xff</html>", TimesOut},
        {200, std::string(200'000, '[') + R"("code")" + std::string(200'000, ']'), TimesOut},
        {200, "", TimesOut},
    };
    for (const auto& [status, body, end] : cases) {
        // Cut to 100 characters because the nested body is 400,006 long.
        SCOPED_TRACE(body.substr(0, 100));
        AnswerWith(status, body);
        const auto outcome = Await(Commands::CheckMail, nullptr);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.reply ? outcome.reply->value : -1, end == Succeeds ? 1 : -1);
        // Separates a failure that is known at once from one that is found by waiting, which the
        // value -1 alone cannot show.
        EXPECT_EQ(outcome.frames >= kTimeOutFrames, end == TimesOut);
    }
}

TEST_F(TransportTest, ACommandIsPendingOnceAndItsCallbackGoesWithItsOwner) {
    CheckMail(&m_owner);
    // The first request is still pending, so this one is dropped: one request, one outcome.
    CheckMail(&m_owner);
    StepOnline(5);
    EXPECT_EQ(m_outcomes, std::vector{1});

    // The owner dies at the end of this statement, before the answer can arrive. The request still
    // goes out, which makes two in total, but its callback is not run.
    CheckMail(std::make_unique<Object>().get());
    StepOnline(5);
    EXPECT_EQ(m_outcomes, std::vector{1});
    EXPECT_EQ(TakeRequests().size(), 2u);
}

TEST_F(TransportTest, ACallbackMaySendItsCommandAgainAndMayThrow) {
    CommandHandler::Send(&m_owner, Commands::CheckMail, [this](const NetIntValue*) {
        // The command must no longer count as pending when its callback runs, or this second send
        // would be dropped as a duplicate.
        CheckMail(&m_owner);
        // The exception is recorded as an error and must not stop the second reply from being
        // delivered.
        throw std::runtime_error("broken screen");
    });
    StepOnline(10);
    EXPECT_EQ(m_outcomes, std::vector{1});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken screen"));
}

TEST_F(TransportTest, AServerThatIsDownFailsAtOnceUnlessTheTestServerIsChosen) {
    // The temporary closes its socket at the end of the statement, so the url names a port where
    // nobody listens and the connection is refused.
    UseServer(SilentPort().url);
    CheckMail(&m_owner);
    StepOnline(5);
    EXPECT_THAT(m_log, HasSubstr("请求失败"));

    // The dead address is still set through UseServer; the two config values alone turn the next
    // request to the working server.
    GameEntry::Config().TestServerUrl = Url();
    GameEntry::Config().IsDebugTestUrl = true;
    CheckMail(&m_owner);
    StepOnline(5);
    EXPECT_EQ(m_outcomes, (std::vector{-1, 1}));
}

TEST_F(TransportTest, ASlowServerTimesOutAndItsLateReplyIsDropped) {
    SilentPort port;
    UseServer(port.url);
    CheckMail(&m_owner);
    // Pins the limit to the frame: nothing one frame before it, and the failure on the frame
    // itself.
    Step(kTimeOutFrames - 1);
    EXPECT_THAT(m_outcomes, testing::IsEmpty());
    Step();
    EXPECT_EQ(m_outcomes, std::vector{-1});

    port.SayAndHangUp("HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n{\"value\":1}");
    StepOnline(5);
    // The log shows that the late answer did arrive, so the unchanged outcomes mean that it was
    // dropped and not that it was lost.
    EXPECT_THAT(m_log, HasSubstr("checkMail: answered 200 with 11 bytes"));
    EXPECT_EQ(m_outcomes, std::vector{-1});
}

TEST_F(TransportTest, AReplyThatIsCutOffFails) {
    SilentPort port;
    UseServer(port.url);
    CheckMail(&m_owner);
    // Gives the client time to connect, as the accept in SayAndHangUp does not wait.
    Step(5);
    // Promises 99 bytes and sends 11. The part that arrives is valid JSON by itself, so the length
    // has to decide.
    port.SayAndHangUp("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"value\":1}");
    StepOnline(5);
    EXPECT_EQ(m_outcomes, std::vector{-1});
}

TEST_F(TransportTest, AGiftCardReachesTheWinnerAndNoLog) {
    AnswerWith(200, R"({"value":101,"code":"CARD77","secretKey":"PIN88"})");
    const auto prize = Ask(Commands::Lottery, 0);
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->code + prize->secretKey, "CARD77PIN88");
    EXPECT_THAT(m_log, HasSubstr("nationalDayLottery: answered 200 with 49 bytes"));

    // Spellings that a filter looking for "code":"..." would miss: extra spaces, nested values,
    // escaped key names, a repeated key, JSON inside a string, a cut off body and plain text. The
    // card must stay out of the log whether or not the reply can be read.
    for (const char* body : {
             "{ \"code\"\n:\t\"CARD77\" , \"secretKey\" : \"a\\\"PIN88\" }",
             R"({"code":["CARD77"],"secretKey":{"is":"PIN88"}})",
             R"({"c\u006fde":"CARD77","secr\u0065tKey":"PIN88"})",
             R"({"a":{"code":"CARD77"},"a":1})",
             R"({"data":"{\"code\":\"CARD77\"}"})",
             R"({"value":"x","secretKey":"PIN88","code":"CARD77)",
             R"({code: 'CARD77', secretKey = PIN88})",
             R"({"value":[{"content":"卡号：CARD77\n卡密：PIN88"}]})",
         }) {
        AnswerWith(200, body);
        Ask(Commands::Lottery, 0);
    }
    EXPECT_THAT(m_log, Not(HasSubstr("CARD77")));
    EXPECT_THAT(m_log, Not(HasSubstr("PIN88")));
}

TEST_F(TransportTest, TheClockAsksUntilItHasATimeAndThenRunsOn) {
    Device::SetNetworkReachable(false);
    const GameTimer& clock = GameTimer::Instance();
    StepOnline(60);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    // Without a server time the clock runs from timestamp 0, shown as eight o'clock, and 60 frames
    // have moved it by one second.
    EXPECT_EQ(clock.Now().Format(), "1970-01-01 08:00:01");

    // At once when the network comes back, and after each answer without a time later than before, up to a minute.
    const auto framesUntilAsked = [&] {
        int frames = 0;
        // The condition takes the requests, so the one that ends the loop is used up. The limit
        // keeps a clock that has stopped asking from hanging the test.
        for (; TakeRequests().empty() && frames <= kMinuteFrames; ++frames) StepOnline();
        // Lets the answer arrive before the caller looks at the clock.
        StepOnline(3);
        return frames;
    };
    Device::SetNetworkReachable(true);
    std::vector<int> waits;
    for (const char* body : {"", "<html>", "[]", R"({"responseMsg":{}})", R"({"responseMsg":{"data":"soon"}})",
                             R"({"responseMsg":{"data":{"value":0}}})", R"({"responseMsg":{"data":{"value":-1}}})",
                             R"({"responseMsg":{"data":{"value":-9223372036854775808}}})",
                             R"({"responseMsg":{"data":{"value":"9223372036854775807"}}})"}) {
        AnswerWith(200, body);
        waits.push_back(framesUntilAsked());
        EXPECT_FALSE(clock.timeGot()) << body;
    }
    EXPECT_LE(waits.front(), 2);
    // A wait must be at least one frame longer than the last until it reaches half a minute, and
    // may not pass a minute. After a wait of 100 frames the next lies between 101 and 3600; after
    // 1800 or more it lies between 1800 and 3600.
    for (size_t next = 1; next < waits.size(); ++next)
        EXPECT_THAT(waits[next], AllOf(Ge(std::min(waits[next - 1] + 1, kMinuteFrames / 2)), Le(kMinuteFrames)));
    // 4102444800 is midnight UTC on 1 January 2100, which the clock shows as 08:00:00.
    AnswerWith(200, R"({"responseMsg":{"command":"time","data":{"value":4102444800}}})");
    framesUntilAsked();
    ASSERT_TRUE(clock.timeGot());

    // Clears the list, so that the check at the end sees just the requests made after the time was
    // known.
    TakeRequests();
    Clock::Skip(90);
    StepOnline(3);
    EXPECT_EQ(clock.Now().Format(), "2100-01-01 08:01:30");
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

// A server of the settings gets what it got before the game had a server of its own, even one on this machine.
TEST_F(TransportTest, NoServerButTheLocalOneIsSentItsKey) {
    // Must be alive while the requests are sent: its key exists, but they go to the canned server
    // and may not carry it.
    const LocalServer local(ServerContent::Load());
    Ask(Commands::CheckMail);
    // Creating the timer makes it ask for the time, which is the second of the two requests.
    GameTimer::Instance();
    StepOnline(3);
    const std::vector<HttpRequest> requests = TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    for (const HttpRequest& request : requests)
        EXPECT_THAT(request.headers, testing::Each(Not(AnyOf(HasSubstr(local.Key()), HasSubstr("Key")))))
            << request.url;
}

TEST(GameTimer, CountsFromEightOClockAndLetsDaysBeginAtAnyHour) {
    // Fractions are cut towards zero on both sides of the start: 1.9 gives 1, and -1.9 gives -1,
    // not -2.
    EXPECT_EQ(GameTimer::DateTime2Timestamp(GameTimer::Timestamp2DateTime(1.9)), 1);
    EXPECT_EQ(GameTimer::DateTime2Timestamp(DateTime(1970, 1, 1, 8).AddSeconds(-1.9)), -1);
    const DateTime evening(2024, 2, 29, 23, 30);
    EXPECT_FALSE(GameTimer::IsSameDay(evening, evening.AddSeconds(3600), 0));
    // 23:30 plus an hour is 00:30 on the next date. With days that begin at one o'clock both times
    // share a day, but 5400 seconds reach 01:00 exactly, where the new day begins.
    EXPECT_TRUE(GameTimer::IsSameDay(evening, evening.AddSeconds(3600), 1));
    EXPECT_FALSE(GameTimer::IsSameDay(evening, evening.AddSeconds(5400), 1));
}

TEST_F(TransportTest, OnlyWholePicturesAreCachedAndTheFirstOneStays) {
    const std::vector<uint8_t> pixels(16 * 16 * 4, 200);
    const std::string picture = EncodePng(16, 16, pixels.data());
    AsyncImageDownload& loader = AsyncImageDownload::Instance();
    // Returns whether the picture's file exists after the download, so a refused body shows as
    // false.
    const auto download = [&](const char* name, int status, const std::string& body) {
        AnswerWith(status, body);
        Routine::Start(&m_owner, loader.DownloadImage(Url() + name));
        StepOnline(3);
        return std::filesystem::exists(loader.FileOf(Url() + name));
    };
    // The same name is tried three times, so a failed attempt must leave no file behind that would
    // pass for the picture later.
    EXPECT_FALSE(download("a", 404, picture));
    EXPECT_FALSE(download("a", 200, "<html>"));
    EXPECT_FALSE(download("a", 200, picture.substr(0, picture.size() / 2)));
    EXPECT_EQ(loader.sprite, nullptr);

    EXPECT_TRUE(download("a", 200, picture));
    EXPECT_TRUE(download("b", 200, EncodePng(4, 4, pixels.data())));
    TakeRequests();
    EXPECT_TRUE(download("a", 200, picture));
    // The second download of "a" was served from its file and did not reach the server.
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());

    Image* image = Node::Create("Avatar")->AddComponent<Image>();
    loader.SetAsyncImage(Url() + "c", image);
    // The placeholder is shown until the download has ended, a few frames later.
    EXPECT_EQ(image->GetSprite(), loader.placeholder);
    StepOnline(3);
    EXPECT_EQ(image->GetSprite()->size, Vec2(16));

    // With the loader's sprite cleared, the cached "b" appears within the call, without a step in
    // between: 4 by 4 in place of 16 by 16.
    loader.sprite = nullptr;
    loader.SetAsyncImage(Url() + "b", image);
    EXPECT_EQ(image->GetSprite()->size, Vec2(4));
}

}  // namespace
}  // namespace Tarvok

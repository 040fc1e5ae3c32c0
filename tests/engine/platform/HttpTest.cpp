/*
 * Sends requests through Http to an echo server that runs beside the test, and checks what comes
 * back for answers, failures, an untrusted certificate and an owner that goes away. Fetch drives
 * one request by stepping frames until its callback has run; the last test calls Send itself to
 * have several open at once. The path /stall holds its answer until stalls is cleared, which gives
 * the tests a transfer that stays open.
 */
#include "engine/platform/Http.h"

#include <atomic>

#include "desktop/server/HttpServer.h"
#include "engine/core/Strings.h"
#include "support/Process.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using testing::HasSubstr;

// Comes before the run, so that the server outlives the run's connections.
struct EchoServer {
    HttpResponse Answer(const HttpRequest& request) {
        if (request.url == "/missing") return {404, "no such page"};
        if (request.url == "/stall") Eventually([this] { return !stalls; });
        return {200, request.body ? "POST " + *request.body : "GET"};
    }

    std::atomic<bool> stalls = true;
    // Declared after stalls, which Answer reads, so the flag exists before the first request and
    // outlives the server.
    HttpServer server{[this](const HttpRequest& request) { return Answer(request); }};
};

class HttpTest : protected EchoServer, public RunTest {
protected:
    // Runs before the bases are torn down, so an answer still held by /stall is let go before the
    // server is destroyed.
    ~HttpTest() override { stalls = false; }

    HttpResponse Fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        Http::Current().Send(&m_owner, request, [&](const HttpResponse& response) { answer = response; });
        // Send must not call back before it returns, not even for a URL that it can refuse at
        // once.
        EXPECT_FALSE(answer);
        Eventually([&] { return Step(), answer.has_value(); });
        return answer.value();
    }

    Object m_owner;
};

TEST_F(HttpTest, GetsAndPostsAndCountsAnErrorStatusAsAnAnswer) {
    EXPECT_EQ(Fetch({server.Url()}).body, "GET");
    // The length is given because the zero byte would end the string after four characters; the
    // %3d shows that nothing is decoded on the way.
    const std::string body = std::string("a%3d\0b", 6) + std::string(100'000, 'x');
    EXPECT_TRUE(Fetch({server.Url(), body}).body == "POST " + body);

    const HttpResponse missing = Fetch({server.Url() + "missing"});
    EXPECT_TRUE(missing.Completed());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
}

TEST_F(HttpTest, FailsWithAReasonAndNoBody) {
    // The echo of 100,000 bytes passes the limit of 50,000, and /stall outlasts the 0.05 seconds.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{"http://127.0.0.1:1/"}, "connect"},
        {{"file:///etc/passwd"}, "protocol"},
        {{""}, "URL"},
        {{.url = server.Url(), .body = std::string(100'000, 'x'), .maxResponseBytes = 50'000}, "too large"},
        {{.url = server.Url() + "stall", .timeoutSeconds = 0.05f}, "Timeout"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, RefusesAServerThatNobodyVouchesFor) {
    const TemporaryFolder folder;
    const std::string key = folder.Path() / "key.pem", certificate = folder.Path() / "certificate.pem";
    // The name in the certificate matches the address, so what is left to refuse is that it signed
    // itself.
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                       key, "-out", certificate})
                  .Wait(),
              0);
    // Port 0 lets the system choose; the ACCEPT line tells which, and its last word is the address
    // used below.
    const Process impostor(
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate});
    ASSERT_TRUE(Eventually([&] { return impostor.Output().find("ACCEPT ") != std::string::npos; }));

    setenv("no_proxy", "127.0.0.1", 1);
    const HttpResponse response = Fetch({"https://" + Split(Trim(impostor.Output()), ' ').back()});
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpTest, FramesGoOnDuringATransferAndACallbackGoesWithItsOwner) {
    std::vector<std::string> heard;
    auto leaver = std::make_unique<Object>();
    Http::Current().Send(&m_owner, {server.Url() + "stall"}, [&](const HttpResponse&) {
        heard.push_back("first");
        leaver.reset();
        Http::Current().Send(&m_owner, {server.Url()}, [&](const HttpResponse&) { heard.push_back("follow-up"); });
    });
    Http::Current().Send(leaver.get(), {server.Url() + "stall"}, [&](const HttpResponse&) { heard.push_back("left"); });
    Http::Current().AwaitTransfers(0.02);
    Step(10);
    EXPECT_THAT(heard, testing::IsEmpty());

    stalls = false;
    // In the first frame the callback of "first" destroys leaver, so "left" is not heard though
    // its answer is released too. The follow-up sent there is heard a frame later.
    for (int frame = 0; frame < 2; ++frame) {
        Http::Current().AwaitTransfers(60);
        Step();
    }
    EXPECT_THAT(heard, testing::ElementsAre("first", "follow-up"));
}

}  // namespace
}  // namespace Tarvok

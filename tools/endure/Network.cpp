#include "endure/Network.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/platform/Http.h"

namespace Tarvok {
namespace {

constexpr float kLongestDelaySeconds = 7;
constexpr int kBadGateway = 502;
constexpr int kUnavailable = 503;

// The local server reads the device's clock once a frame, so a time asked on the return from the background, before
// the next frame, would be that of before it. The time server answers with the clock as it is.
void TellTheClock(std::string& body) {
    static const std::regex kValue(R"("value":\s*-?[0-9]+)");
    body = std::regex_replace(body, kValue, fmt::format(R"("value":{})", Clock::UnixMilliseconds() / 1000));
}

// The time is asked for without a body; the command of the same name sends one.
bool AsksTheTime(const HttpRequest& request) {
    return !request.body && request.url.ends_with("/time.action");
}

class UnreliableHttp final : public Http {
public:
    UnreliableHttp(Network& network, std::unique_ptr<Http> sockets)
        : m_network(network), m_sockets(std::move(sockets)) {}

    void Send(Owner owner, HttpRequest request, Callback callback) override {
        const Network::State state = m_network.state;
        // A mutated address must not take a request off this machine.
        if (state == Network::State::Refusing || !request.url.starts_with("http://127.0.0.1:"))
            return Answer(owner, 0, callback, {.error = "Couldn't connect to server"});
        if (state == Network::State::Gateway) return Answer(owner, 0, callback, {kBadGateway, "<h1>Bad Gateway</h1>"});
        if (AsksTheTime(request) && AnswersLate(owner, request, callback)) return;

        m_sockets->Send(owner, request, [=, this, sentAt = Clock::RealTime()](HttpResponse response) {
            if (state == Network::State::Deaf)
                return Answer(owner, request.timeoutSeconds, callback, {.error = "Timeout was reached"});
            if (AsksTheTime(request)) TellTheClock(response.body);
            if (m_network.tamper) m_network.tamper(response.body);
            if (AsksTheTime(request) && IsTooOld(request, sentAt)) return callback({.error = "Timeout was reached"});
            if (state == Network::State::Up) return callback(response);
            const float delay = m_delays.Range(0.0f, kLongestDelaySeconds);
            if (AsksTheTime(request)) return AnswerInTime(owner, delay, request, callback, response);
            Answer(owner, delay, callback, response);
        });
    }

    void AwaitTransfers(double /*realSeconds*/) override { m_sockets->AwaitTransfers(kPatienceSeconds); }

private:
    // Whether the time server's state has answered the request, or will.
    bool AnswersLate(Owner owner, const HttpRequest& request, const Callback& callback) {
        Network::TimeServer& clock = m_network.clock;
        if (clock.isDown || clock.refusals > 0) {
            clock.refusals = std::max(clock.refusals - 1, 0);
            Answer(owner, 0, callback, {kUnavailable, "<h1>Service Unavailable</h1>"});
            return true;
        }
        if (clock.lateAnswers == 0) return false;
        --clock.lateAnswers;
        if (clock.lateSeconds >= request.timeoutSeconds) {
            Answer(owner, request.timeoutSeconds, callback, {.error = "Timeout was reached"});
            return true;
        }
        m_sockets->Send(owner, request, [=, this, seconds = clock.lateSeconds](HttpResponse response) {
            TellTheClock(response.body);
            AnswerInTime(owner, seconds, request, callback, response);
        });
        return true;
    }

    // A time that has waited in the background for longer than its request waits would have timed out instead.
    static bool IsTooOld(const HttpRequest& request, double sentAt) {
        return Clock::RealTime() - sentAt > request.timeoutSeconds;
    }

    // Late, or timed out.
    static void AnswerInTime(Owner owner, float seconds, const HttpRequest& request, const Callback& callback,
                             const HttpResponse& response) {
        Timer::After(owner, seconds, [=, sentAt = Clock::RealTime()] {
            if (!IsTooOld(request, sentAt)) return callback(response);
            callback({.error = "Timeout was reached"});
        });
    }

    // However busy the machine is, an answer must come in the same frame when the seed is played again.
    static constexpr double kPatienceSeconds = 30;

    static void Answer(Owner owner, float seconds, const Callback& callback, const HttpResponse& response) {
        Timer::After(owner, seconds, [=] { callback(response); });
    }

    Network& m_network;
    std::unique_ptr<Http> m_sockets;
    RandomStream m_delays;
};

}  // namespace

void Network::Install() {
    Http::Current();  // makes the real one
    std::unique_ptr<Http> sockets = Http::Install(nullptr);
    Http::Install(std::make_unique<UnreliableHttp>(*this, std::move(sockets)));
}

}  // namespace Tarvok

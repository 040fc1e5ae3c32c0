#include "endure/Network.h"

#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/platform/Http.h"

namespace Tarvok {
namespace {

constexpr float kLongestDelaySeconds = 7;
constexpr int kBadGateway = 502;

class UnreliableHttp final : public Http {
public:
    UnreliableHttp(const Network& network, std::unique_ptr<Http> sockets)
        : m_network(network), m_sockets(std::move(sockets)) {}

    void Send(Owner owner, HttpRequest request, Callback callback) override {
        const Network::State state = m_network.state;
        // A mutated address must not take a request off this machine.
        if (state == Network::State::Refusing || !request.url.starts_with("http://127.0.0.1:"))
            return Answer(owner, 0, callback, {.error = "Couldn't connect to server"});
        if (state == Network::State::Gateway) return Answer(owner, 0, callback, {kBadGateway, "<h1>Bad Gateway</h1>"});

        m_sockets->Send(owner, request, [=, this](HttpResponse response) {
            if (state == Network::State::Deaf)
                return Answer(owner, request.timeoutSeconds, callback, {.error = "Timeout was reached"});
            if (m_network.tamper) m_network.tamper(response.body);
            if (state == Network::State::Up) return callback(response);
            Answer(owner, m_delays.Range(0.0f, kLongestDelaySeconds), callback, response);
        });
    }

    void AwaitTransfers(double /*realSeconds*/) override { m_sockets->AwaitTransfers(kPatienceSeconds); }

private:
    // However busy the machine is, an answer must come in the same frame when the seed is played again.
    static constexpr double kPatienceSeconds = 30;

    static void Answer(Owner owner, float seconds, const Callback& callback, const HttpResponse& response) {
        Timer::After(owner, seconds, [=] { callback(response); });
    }

    const Network& m_network;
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

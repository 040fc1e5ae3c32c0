#include "desktop/server/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/random.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Tarvok {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kWorkers = 2;
constexpr std::chrono::microseconds kStartPoll{50};
constexpr size_t kKeyBytes = 32;
constexpr int kForbidden = 403;
constexpr int kMethodNotAllowed = 405;

std::string MakeKey() {
    std::array<uint8_t, kKeyBytes> bytes{};
    for (size_t drawn = 0; drawn < bytes.size();) {
        const ssize_t count = getrandom(bytes.data() + drawn, bytes.size() - drawn, 0);
        if (count < 0 && errno != EINTR) throw std::runtime_error("The system gave the local game server no key.");
        if (count > 0) drawn += static_cast<size_t>(count);
    }
    std::string key;
    for (const uint8_t byte : bytes) key += fmt::format("{:02x}", byte);
    return key;
}

// In the same time wherever the first difference lies, so that the time of a refusal tells nothing of the key.
bool IsSameKey(std::string_view given, std::string_view key) {
    if (given.size() != key.size()) return false;
    unsigned differences = 0;
    for (size_t i = 0; i < key.size(); ++i) differences |= static_cast<uint8_t>(given[i] ^ key[i]);
    return differences == 0;
}

}  // namespace

struct HttpServer::Listener {
    // The status of the refusal, or 0 for a request that is answered.
    int RefusalOf(const httplib::Request& request) const {
        if (request.method != "GET" && request.method != "POST") return kMethodNotAllowed;
        if (request.get_header_value_count("Host") != 1 || request.get_header_value("Host") != host) return kForbidden;
        if (!key.empty() &&
            (request.get_header_value_count(kKeyHeader) != 1 || !IsSameKey(request.get_header_value(kKeyHeader), key)))
            return kForbidden;
        return 0;
    }

    // The handler is never shown the key.
    void Answer(HttpRequest request, const httplib::Request& received, httplib::Response& response) {
        const httplib::Headers::key_compare before = received.headers.key_comp();
        for (const auto& [name, value] : received.headers)
            if (before(name, kKeyHeader) || before(kKeyHeader, name)) request.headers.push_back(name + ": " + value);
        const std::lock_guard lock(oneAtATime);
        const HttpResponse answer = handler(request);
        response.status = answer.status;
        response.set_content(answer.body, "application/json; charset=utf-8");
    }

    void Route() {
        // A body is read before it is refused: closing on what is unread would reset the connection, and lose the
        // refusal with it.
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const int refusal = request.method == "POST" ? 0 : RefusalOf(request);
            if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
            response.status = refusal;
            return httplib::Server::HandlerResponse::Handled;
        });
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer({.url = request.path, .body = std::nullopt}, request, response);
        });
        // Reading the body here gets round the library's limit of 8 KiB on forms, which an upload exceeds.
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* bytes, size_t count) {
                body.append(bytes, count);
                return true;
            };
            if (!read(append)) return;
            if (const int refusal = RefusalOf(request)) {
                response.status = refusal;
                return;
            }
            Answer({request.path, body, request.get_header_value("Content-Type")}, request, response);
        });
    }

    Handler handler;
    std::string host;
    std::string key;
    std::mutex oneAtATime;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> hasEnded = false;
};

HttpServer::HttpServer(Handler handler, HttpServerOptions options) : m_listener(std::make_unique<Listener>()) {
    m_listener->handler = std::move(handler);
    if (options.audience == HttpAudience::KeyHoldersOnly) m_listener->key = MakeKey();
    m_listener->Route();

    httplib::Server& server = m_listener->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(options.maxBodyBytes);
    server.set_socket_options([](socket_t) {});  // the default lets another process share the port

    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("The local game server found no free port.");
    m_listener->host = fmt::format("{}:{}", kHost, port);
    m_url = fmt::format("http://{}/", m_listener->host);
    m_listener->thread = std::thread([listener = m_listener.get()] {
        listener->server.listen_after_bind();
        listener->hasEnded = true;
    });
}

HttpServer::~HttpServer() {
    // A stop that comes before the thread listens is lost.
    while (!m_listener->server.is_running() && !m_listener->hasEnded) std::this_thread::sleep_for(kStartPoll);
    m_listener->server.stop();
    m_listener->thread.join();
}

const std::string& HttpServer::Key() const {
    return m_listener->key;
}

}  // namespace Tarvok

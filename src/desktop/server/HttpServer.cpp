#include "desktop/server/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Tarvok {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kWorkers = 2;
constexpr std::chrono::microseconds kStartPoll{50};
constexpr size_t kMaxBodyBytes = 8 << 20;

}  // namespace

struct HttpServer::Listener {
    void Answer(const HttpRequest& request, httplib::Response& response) {
        const std::lock_guard lock(oneAtATime);
        const HttpResponse answer = handler(request);
        response.status = answer.status;
        response.set_content(answer.body, "application/json; charset=utf-8");
    }

    void Route() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer({.url = request.path, .body = std::nullopt}, response);
        });
        // Reading the body here gets round the library's limit of 8 KiB on forms, which an upload exceeds.
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* bytes, size_t count) {
                body.append(bytes, count);
                return true;
            };
            if (read(append)) Answer({request.path, body, request.get_header_value("Content-Type")}, response);
        });
    }

    Handler handler;
    std::mutex oneAtATime;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> hasEnded = false;
};

HttpServer::HttpServer(Handler handler) : m_listener(std::make_unique<Listener>()) {
    m_listener->handler = std::move(handler);
    m_listener->Route();

    httplib::Server& server = m_listener->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxBodyBytes);
    server.set_socket_options([](socket_t) {});  // the default lets another process share the port

    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("The local game server found no free port.");
    m_url = fmt::format("http://{}:{}/", kHost, port);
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

}  // namespace Tarvok

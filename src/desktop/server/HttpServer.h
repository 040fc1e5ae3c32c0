#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Http.h"

namespace Tarvok {

// Who a server answers. Either way it refuses a request whose Host is not its own address, as a page that has
// rebound its name to this machine sends, and every method but GET and POST, so that no browser's preflight is
// granted and no page can send a header of its own choosing.
enum class HttpAudience {
    Anyone,          // any process of the machine, as a server elsewhere answers anyone
    KeyHoldersOnly,  // only requests whose HttpServer::kKeyHeader holds the key made as the server starts
};

struct HttpServerOptions {
    HttpAudience audience = HttpAudience::Anyone;
    size_t maxBodyBytes = 8 << 20;  // a longer body is refused unread
};

// Serves HTTP on a free port of the loopback interface for as long as it exists.
class HttpServer {
public:
    static constexpr const char* kKeyHeader = "X-Tarvok-Key";

    // Gets the path as the request's url. It runs on the server's threads, one call at a time, and never for a request
    // that is refused.
    using Handler = std::function<HttpResponse(const HttpRequest& request)>;

    // Throws std::runtime_error when no port can be had.
    explicit HttpServer(Handler handler, HttpServerOptions options = {});
    ~HttpServer();

    // Ends with '/'.
    const std::string& Url() const { return m_url; }
    // Empty unless only its holders are answered. It is drawn from the system's source of randomness, and lives in
    // memory alone.
    const std::string& Key() const;

private:
    struct Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_url;
};

}  // namespace Tarvok

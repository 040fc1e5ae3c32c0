#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Http.h"

namespace Tarvok {

// Serves HTTP on a free port of the loopback interface for as long as it exists.
class HttpServer {
public:
    // Gets the path as the request's url. It runs on the server's threads, one call at a time.
    using Handler = std::function<HttpResponse(const HttpRequest& request)>;

    // Throws std::runtime_error when no port can be had.
    explicit HttpServer(Handler handler);
    ~HttpServer();

    // Ends with '/'.
    const std::string& Url() const { return m_url; }

private:
    struct Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_url;
};

}  // namespace Tarvok

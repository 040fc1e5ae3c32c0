#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Tarvok {

struct HttpRequest {
    std::string url;                  // http or https
    std::optional<std::string> body;  // sent as it stands by POST; without one the request is a GET
    std::string contentType = "application/x-www-form-urlencoded";
    // Each "Name: value": those to send, besides any that the run adds for the address, or those that a server got.
    std::vector<std::string> headers;
    float timeoutSeconds = 30;
    size_t maxResponseBytes = 8 << 20;
};

struct HttpResponse {
    static constexpr int kFirstErrorStatus = 400;

    int status = 0;
    std::string body;
    std::string error;  // why the transfer did not complete

    // Whatever the status.
    bool Completed() const { return error.empty(); }
    bool Succeeded() const { return Completed() && status < kFirstErrorStatus; }
};

// Transfers that never block a frame.
class Http : public Object {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // The run's: real sockets, unless a test has installed another.
    static Http& Current();
    // Gives back the one it replaces, if any.
    static std::unique_ptr<Http> Install(std::unique_ptr<Http> http);
    // From now on in this run, every request to an address that begins with `base`, which ends in "/", carries
    // `header`, and follows no redirect, so that the header reaches no one else: the key of a server that answers
    // this process alone.
    static void AddHeaderFor(std::string base, std::string header);

    // Calls back once, at the start of a later frame, unless the owner is gone by then.
    virtual void Send(Owner owner, HttpRequest request, Callback callback) = 0;
    // Blocks until every transfer has finished or is this old, so that a run on a stepped clock repeats.
    virtual void AwaitTransfers(double /*realSeconds*/) {}
};

}  // namespace Tarvok

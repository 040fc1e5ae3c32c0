#pragma once

#include <atomic>
#include <string>

#include "desktop/server/HttpServer.h"
#include "desktop/server/ServerCommands.h"
#include "engine/core/Object.h"

namespace Tarvok {

// The game server inside the game's own process, for this installation and this process alone: the run's requests to
// it carry its key. It keeps the run's date, and its state in the save folder.
// Make it within a run, and let it outlive the run: a connection that is still open holds up its stop.
class LocalServer : public Object {
public:
    static constexpr const char* kStateFile = "server.json";

    explicit LocalServer(ServerContent content);

    const std::string& Url() const { return m_http.Url(); }
    std::string TimeUrl() const { return Url() + "time.action"; }
    // Made anew at each start, and kept in memory alone.
    const std::string& Key() const { return m_http.Key(); }

private:
    void FollowClock();
    HttpResponse Answer(const HttpRequest& request);

    std::atomic<int64_t> m_now = 0;  // handed over every frame, since the clock belongs to the main thread
    ServerCommands m_commands;
    HttpServer m_http;  // last, so that its threads end before what they use
};

}  // namespace Tarvok

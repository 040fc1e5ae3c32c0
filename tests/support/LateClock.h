#pragma once

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "desktop/server/HttpServer.h"

namespace Tarvok {

// A time server that refuses as many requests as m_refusals says, its first three unless told otherwise, and then
// answers the date that the test last gave it. Derive from it first, so that it outlives the game's connections.
class LateClock {
protected:
    std::string TimeSettings() const { return fmt::format(R"("TimeUrl": "{}time.action")", m_clock.Url()); }

    std::atomic<int> m_refusals = 3;
    std::atomic<int64_t> m_now = 0;

private:
    HttpServer m_clock{[this](const HttpRequest&) {
        for (int left = m_refusals; left > 0;)
            if (m_refusals.compare_exchange_weak(left, left - 1)) return HttpResponse{503, "Service Unavailable", {}};
        return HttpResponse{200, fmt::format(R"({{"responseMsg":{{"data":{{"value":{}}}}}}})", m_now.load()), {}};
    }};
};

}  // namespace Tarvok

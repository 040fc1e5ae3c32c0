#include <gmock/gmock.h>

#include "desktop/DesktopGame.h"

namespace Tarvok {
namespace {

TEST(GameSettings, AServerTellsTheTimeOnPort7008OfItsHost) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://games.example/tarvok/", "https://games.example:7008/time.action"},
        {"http://10.0.0.5:8080/api/", "http://10.0.0.5:7008/time.action"},
        {"http://user:secret@host:81/", "http://host:7008/time.action"},
        {"http://[::1]:8080/", "http://[::1]:7008/time.action"},
        {"http://[::1]/", "http://[::1]:7008/time.action"},
        {"games.example:99", "http://games.example:7008/time.action"},
    };
    for (const auto& [server, time] : cases) EXPECT_EQ(GameSettings::TimeUrlOf(server), time) << server;
}

}  // namespace
}  // namespace Tarvok

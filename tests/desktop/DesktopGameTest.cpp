#include "desktop/DesktopGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "desktop/server/LocalServer.h"
#include "engine/core/Files.h"
#include "engine/platform/Saves.h"
#include "game/player/PlayerService.h"
#include "support/GameTest.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

std::string ModeOf(const fs::path& path) {
    return fmt::format("{:o}", static_cast<unsigned>(fs::symlink_status(path).permissions()));
}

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

class SaveFolderTest : public GameTest {
protected:
    // Plays long enough to log in, download, upload and look for mail, with the device log on.
    void Play() {
        Start();
        StepSeconds(31);
        EXPECT_FALSE(PlayerService::Instance().UserData().UserId.empty());
    }

    // What another user of the machine may do with the folder and each file in it but those left alone: nothing.
    void ExpectTheOwnersAlone(const std::set<std::string>& leftAlone = {}) const {
        EXPECT_EQ(ModeOf(Home()), "700");
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Home())) {
            const std::string name = entry.path().filename().string();
            if (leftAlone.contains(name)) continue;
            names.insert(name);
            EXPECT_EQ(ModeOf(entry.path()), entry.is_directory() ? "700" : "600") << name;
        }
        const std::vector<std::string> made = {
            "DeviceId.txt", LocalServer::kStateFile, std::string(Saves::kFileName), std::string(Saves::kGoodCopyName),
            "Save.db-wal",  "Save.db-frames"};
        EXPECT_THAT(names, testing::IsSupersetOf(made));
        EXPECT_TRUE(std::ranges::any_of(names, [](const std::string& name) { return name.starts_with("工厂"); }));
        EXPECT_TRUE(
            std::ranges::any_of(names, [](const std::string& name) { return name.starts_with("Tarvok_Log_"); }));
    }
};

TEST_F(SaveFolderTest, TheFolderAndEveryFileInItAreThePlayersAlone) {
    Configure(R"({"LocalServer": {"notices": [], "switches": [{"id": 1, "_switch": 1}]}})");
    Reopen(0, [this] { fs::remove_all(Home()); });
    Play();
    ExpectTheOwnersAlone();

    // As an earlier version left them. The logs of the earlier run are not opened again, and the folder keeps them.
    std::set<std::string> earlierLogs;
    Reopen(0, [&] {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Home())) {
            fs::permissions(entry.path(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
            if (entry.path().extension() == ".txt" && entry.path().filename() != "DeviceId.txt")
                earlierLogs.insert(entry.path().filename().string());
        }
        fs::permissions(Home(), fs::perms::group_all | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    });
    Play();
    ExpectTheOwnersAlone(earlierLogs);
}

}  // namespace
}  // namespace Tarvok

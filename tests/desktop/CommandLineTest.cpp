#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "support/Process.h"

namespace Tarvok {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Starts the real program where there is no display.
class CommandLineTest : public testing::Test {
protected:
    std::vector<std::string> Game(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"env", "-i", "XDG_DATA_HOME=" + m_folder.Path().string(),
                                         Process::Built("tarvok")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }
    std::string File(const std::string& name, std::string_view text) const {
        WriteFile(m_folder.Path() / name, text);
        return m_folder.Path() / name;
    }
    void ExpectRefusal(const std::vector<std::string>& arguments, const std::string& message) const {
        Process game(Game(arguments));
        EXPECT_EQ(game.Wait(), 1) << message;
        EXPECT_THAT(game.Errors(), HasSubstr(message));
    }

    TemporaryFolder m_folder;
};

TEST_F(CommandLineTest, HelpNeedsNoDisplayAndLeavesNothingBehind) {
    Process game(Game({"--help"}));
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), AllOf(HasSubstr("Usage: tarvok [OPTIONS]"), HasSubstr("--config")));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path()));
}

TEST_F(CommandLineTest, BadInputIsNamed) {
    ExpectRefusal({"--colour"}, "--colour");
    ExpectRefusal({"--home"}, "--home");
    ExpectRefusal({"--home", ""}, "--home: the path is empty");
    ExpectRefusal({"--config", ""}, "--config: the path is empty");
    ExpectRefusal({"--size", "540"}, "'540'");
    ExpectRefusal({"--size", "540x0"}, "'540x0'");
    ExpectRefusal({"--home", File("plain", "")}, "plain");
    ExpectRefusal({"--config", "absent.json"}, "absent.json");
    ExpectRefusal({"--config", File("cut.json", R"({"BallCount": )")}, "cut.json");
    ExpectRefusal({"--config", File("list.json", "[]")}, "list.json");
    ExpectRefusal({"--config", File("key.json", R"({"BalCount": 5})")}, "BalCount");
    ExpectRefusal({"--config", File("type.json", R"({"EndlessTime": "long"})")}, "EndlessTime");
    ExpectRefusal({"--config", File("empty.json", R"({"m_AbTestDic": {"ui_endless_test": null}})")},
                  "'m_AbTestDic.ui_endless_test': expected a value but found null");
    ExpectRefusal({"--config", File("server.json", R"({"LocalServer": {"male": []}})")}, "male");
}

TEST_F(CommandLineTest, WithoutADisplayTheGameSaysSoInsteadOfRunningUnseen) {
    ExpectRefusal({}, "no display");
}

TEST_F(CommandLineTest, ASecondGameOnTheSameSavesRefusesToStart) {
    const Application first({.home = m_folder.Path() / "tarvok"});
    ExpectRefusal({}, "already running");
}

}  // namespace
}  // namespace Tarvok

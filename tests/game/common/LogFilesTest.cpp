#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "game/common/GMDebug.h"
#include "game/common/LoggerWriter.h"
#include "game/common/MobileLogHandler.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using LogFilesTest = RunTest;

TEST_F(LogFilesTest, TheApplicationLogTakesEveryMessageAndSurvivesItsDeletion) {
    LoggerWriter& writer = LoggerWriter::instance();
    writer.InitWriter("log");
    GMDebug::Log("plain");
    GMDebug::LogWarning("odd");
    const std::string text = ReadFile(Device::DataFolder() / "log.txt").value();
    EXPECT_THAT(text, HasSubstr("logger Start"));
    EXPECT_THAT(text, ContainsRegex("[0-9]Log：\\[Tarvok\\] plain\n\n"));
    EXPECT_THAT(text, ContainsRegex("[0-9]Warning：\\[Tarvok\\] odd\n[^\n]+\n"));

    std::filesystem::remove(writer.logPath());
    GMDebug::Log("lost");
    EXPECT_THAT(TakeErrors(), ElementsAre("not Exists File = " + writer.logPath() + " ！"));

    writer.InitWriter("no/such/folder");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("can't Create file")));
}

TEST_F(LogFilesTest, TheSecondLogCopiesEachMessageOnceAndPassesItOn) {
    MobileLogHandler::Install();
    MobileLogHandler::Install();
    Log::Warning("odd");
    EXPECT_THAT(TakeWarnings(), ElementsAre("odd"));
    const std::string text = ReadFile(std::filesystem::directory_iterator(Device::DataFolder())->path()).value();
    EXPECT_EQ(text.rfind("Warning:odd\n"), 0u);
}

TEST(StackExcerptTest, IsLinesFiveToEight) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"1\n2\n3\n4", "1\n2\n3\n4"},
                                                         {"1\n2\n3\n4\n", "1\n2\n3\n4\n"},
                                                         {"1\n2\n3\n4\n5\n6\n7", "5\n6\n7"},
                                                         {"1\n2\n3\n4\n5\n6\n7\n8\n9\n", "5\n6\n7\n8\n"}};
    for (const auto& [stack, excerpt] : cases) EXPECT_EQ(StackExcerpt(stack), excerpt);
}

}  // namespace
}  // namespace Tarvok

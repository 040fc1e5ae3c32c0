/*
 * Runs two log writers against real files in the device's data folder, then checks how old logs
 * are thinned out and how a stack trace is shortened. Messages enter through the logging calls,
 * and the text is read back from disk. Errors and warnings that a test provokes are taken out and
 * compared, so an extra one fails an exact match.
 */
#include <set>

#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "game/common/GMDebug.h"
#include "game/common/LoggerWriter.h"
#include "game/common/MobileLogHandler.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using LogFilesTest = RunTest;

TEST_F(LogFilesTest, TheApplicationLogTakesEveryMessageAndSurvivesItsDeletion) {
    LoggerWriter& writer = LoggerWriter::instance();
    writer.InitWriter("log");
    GMDebug::Log("plain");
    GMDebug::LogWarning("odd");
    const std::string text = ReadFile(Device::DataFolder() / "log.txt").value();
    EXPECT_THAT(text, HasSubstr("logger Start"));
    // A plain message is followed by an empty line, a warning by a line that holds some text.
    EXPECT_THAT(text, ContainsRegex("[0-9]Log：\\[Tarvok\\] plain\n\n"));
    EXPECT_THAT(text, ContainsRegex("[0-9]Warning：\\[Tarvok\\] odd\n[^\n]+\n"));

    std::filesystem::remove(writer.logPath());
    GMDebug::Log("lost");
    // Exactly one error may come of the lost message, so reporting the missing file must not lead
    // to a further report.
    EXPECT_THAT(TakeErrors(), ElementsAre("not Exists File = " + writer.logPath() + " ！"));

    writer.InitWriter("no/such/folder");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("can't Create file")));
}

TEST_F(LogFilesTest, TheSecondLogCopiesEachMessageOnceAndPassesItOn) {
    MobileLogHandler::Install();
    // Installed twice on purpose: a second handler would write the message twice.
    MobileLogHandler::Install();
    Log::Warning("odd");
    EXPECT_THAT(TakeWarnings(), ElementsAre("odd"));
    const std::string text = ReadFile(std::filesystem::directory_iterator(Device::DataFolder())->path()).value();
    // rfind gives the last occurrence. At index 0 it is also the first, which proves both that the
    // log begins with the message and that it holds it once.
    EXPECT_EQ(text.rfind("Warning:odd\n"), 0u);
}

// Each start adds a log; those of the last five runs stay, and nothing else of the folder goes with the older ones.
TEST_F(LogFilesTest, AStartKeepsTheLogsOfTheLastFiveRuns) {
    namespace fs = std::filesystem;
    const std::pair<std::string, std::function<void()>> starts[] = {
        {"工厂", [] { BuildYaml("LoggerMono: {}"); }},
        {"Tarvok_Log_", [] { MobileLogHandler::Install(); }},
    };
    for (const auto& [prefix, start] : starts) {
        SCOPED_TRACE(prefix);
        const fs::path folder = Device::DataFolder();
        // The paths are copied to a vector first, as deleting while the iterator walks the folder
        // may upset it. The second pass needs the folder emptied of the first one's files.
        for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) fs::remove_all(file);
        // Named on a twelve-hour clock, so that the name of the older log of two may come last.
        const char* earlier[] = {"2026-12-29 11:00:00", "2026-12-29 12:00:00", "2026-12-29 01:00:00",
                                 "2026-12-29 02:00:00", "2026-12-29 03:00:00", "2026-12-29 04:00:00"};
        const auto now = fs::file_time_type::clock::now();
        for (size_t run = 0; run < std::size(earlier); ++run) {
            const fs::path log = folder / (prefix + earlier[run] + ".txt");
            WriteFile(log, "earlier run");
            // Run 0 becomes six hours old and run 5 one hour, so age follows the order of the
            // array whatever the names say.
            fs::last_write_time(log, now - std::chrono::hours(std::ssize(earlier) - run));
        }
        WriteFile(folder / (prefix + "notes.md"), "kept");
        WriteFile(folder / "Save.db", "kept");

        start();
        std::set<std::string> names;
        for (const fs::path& file : fs::directory_iterator(folder)) names.insert(file.filename().string());
        EXPECT_EQ(names.size(), 2 + kKeptRunLogs);
        EXPECT_THAT(names,
                    IsSupersetOf(std::vector{prefix + "notes.md", std::string("Save.db"),
                                             prefix + "2026-12-29 01:00:00.txt", prefix + "2026-12-29 04:00:00.txt"}));
        // The second oldest by time but the last by name, so a choice made by sorting names would
        // wrongly keep it.
        EXPECT_THAT(names, Not(Contains(prefix + "2026-12-29 12:00:00.txt")));
    }
}

// A trace of up to four lines comes back whole. A longer one loses its first four lines and
// whatever follows the eighth: seven lines leave 5 to 7, nine leave 5 to 8.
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

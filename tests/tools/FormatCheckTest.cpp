/*
 * Runs the project's layout script on a small git repository made for the test and judges it by
 * its exit code and output. The constructor builds that repository; Run then executes shell
 * commands inside it and replaces m_output each time.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/AssetSources.h"
#include "support/Process.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The layout check, run on a tree of its own with its own rules.
class FormatCheckTest : public testing::Test {
protected:
    FormatCheckTest() {
        const fs::path project = AssetSources().parent_path();
        fs::create_directories(m_tree.Path() / "tools");
        fs::create_directories(m_tree.Path() / "src");
        fs::copy_file(project / "tools" / "check-format.sh", m_tree.Path() / "tools" / "check-format.sh");
        fs::copy_file(project / ".clang-format", m_tree.Path() / ".clang-format");
        Write("src/Kept.cpp", "int Kept() {\n    return 1;\n}\n");
        // Only what exists now is tracked; a file written later is new to git.
        Run("git init -q && git add .");
    }

    void Write(const std::string& file, std::string_view text) const { WriteFile(m_tree.Path() / file, text); }
    int Run(const std::string& command) {
        Process shell({"bash", "-c", "cd '" + m_tree.Path().string() + "' && " + command});
        const int code = shell.Wait();
        // Errors follow the whole output, whatever order they were written in.
        m_output = shell.Output() + shell.Errors();
        return code;
    }

    TemporaryFolder m_tree;
    std::string m_output;
};

TEST_F(FormatCheckTest, NamesANewFileThatIsNotYetTrackedAndPassesOnceItIsMended) {
    // With this code the script says that it did not check, so there is nothing to judge.
    constexpr int kNotChecked = 77;
    const int first = Run("bash tools/check-format.sh");
    if (first == kNotChecked) GTEST_SKIP() << m_output;
    ASSERT_EQ(first, 0) << m_output;

    Write("src/New.cpp", "int New() {   return 2; }\n");
    EXPECT_EQ(Run("bash tools/check-format.sh"), 1);
    EXPECT_THAT(m_output, HasSubstr("src/New.cpp"));
    EXPECT_THAT(m_output, Not(HasSubstr("Kept.cpp")));

    // Kept.cpp stays in git's index though it is gone from the disk, and the check has to pass
    // over it.
    Run("clang-format -i src/New.cpp && rm src/Kept.cpp");
    EXPECT_EQ(Run("bash tools/check-format.sh"), 0) << m_output;
}

}  // namespace
}  // namespace Tarvok

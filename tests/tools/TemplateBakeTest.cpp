/*
 * Bakes small forms from a temporary folder through Bake::Main and checks what lands on stderr.
 * The test's two forms differ, apart from their names, in one line, so the message about a missing
 * component can be tied to the form that lacks it.
 */
#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "bake/data/templates/Templates.h"
#include "engine/core/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/AssetSources.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Bakes the templates of a source folder that holds the project's pieces and the given forms, into a copy of the
// baked assets; gives what the bake reported.
std::string BakeForms(const std::vector<std::pair<std::string, std::string>>& forms) {
    const TemporaryFolder folder;
    const fs::path sources = folder.Path() / "assets";
    const fs::path build = folder.Path() / "build";
    fs::create_directories(sources / "forms");
    fs::create_directory_symlink(AssetSources() / "pieces", sources / "pieces");
    for (const auto& [name, yaml] : forms) WriteFile(sources / "forms" / (name + ".yaml"), yaml);
    fs::create_directories(build);
    // The bake writes below its build folder, so the assets beside the executable stay as they
    // are.
    fs::copy(ExecutablePath().parent_path() / "Assets", build / "Assets", fs::copy_options::recursive);

    std::string sourceArgument = sources.string();
    std::string buildArgument = build.string();
    std::string program = "bake";
    // Main takes char**, so the arguments need writable strings that live until it returns.
    char* arguments[] = {program.data(), sourceArgument.data(), buildArgument.data()};
    testing::internal::CaptureStderr();
    Bake::Main(3, arguments, {BakeTemplates});
    return testing::internal::GetCapturedStderr();
}

TEST(TemplateBake, AFormWithoutItsClassIsNamedAndNotItsHandlers) {
    constexpr const char* kDialog = "use: Kit/Dialog\nwith: {title: 你好, size: [880, 600], onClose: Close}\n";
    const std::string reported =
        BakeForms({{"HelloForm", kDialog}, {"TipForm", std::string(kDialog) + "TipForm: {}\n"}});
    // Both forms name the handler Close, but only the missing component may be reported, not the
    // handler that cannot be looked up without it.
    EXPECT_THAT(reported, AllOf(HasSubstr("assets/forms/HelloForm.yaml:1: the root has no HelloForm component"),
                                Not(HasSubstr("unknown handler")), Not(HasSubstr("TipForm"))));
}

}  // namespace
}  // namespace Tarvok

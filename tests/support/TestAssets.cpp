/*
 * Builds a throwaway asset tree in a temporary folder and makes it the root of Assets; later
 * writes and removals change files in that tree.
 */
#include "support/TestAssets.h"

#include "bake/data/templates/TemplateExpander.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "support/AssetSources.h"

namespace Tarvok {

namespace fs = std::filesystem;

TestAssets::TestAssets(Contents contents) {
    // A copy, so that a test's changes leave the build's own assets as they were.
    if (contents == Contents::Baked)
        fs::copy(ExecutablePath().parent_path() / "Assets", m_folder.Path() / "Assets", fs::copy_options::recursive);
    Assets::SetRoot(m_folder.Path());
}

void TestAssets::Write(const std::string& assetName, const std::string& bytes) const {
    fs::create_directories((m_folder.Path() / assetName).parent_path());
    WriteFile(m_folder.Path() / assetName, bytes);
}

void TestAssets::WriteTemplate(const std::string& assetName, const std::string& yaml) const {
    TemplateExpander expander(AssetSources());
    // Stored as JSON text, not as the YAML it came from.
    Write(assetName, JsonValue(expander.Expand(ParseYaml(yaml, "test"))).ToText());
}

void TestAssets::Remove(const std::string& assetName) const {
    fs::remove(m_folder.Path() / assetName);
}

}  // namespace Tarvok

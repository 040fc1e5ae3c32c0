#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/AssetSources.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLayers[] = {"engine/core/", "engine/", "framework/", "game/", "desktop/"};
constexpr std::string_view kInclude = "#include \"";

// Above all the layers for a path in none of them.
ptrdiff_t HeightOf(std::string_view path) {
    return std::ranges::find_if(kLayers, [&](std::string_view layer) { return path.starts_with(layer); }) - kLayers;
}

TEST(Layers, IncludesPointOnlyDownwards) {
    const fs::path sources = AssetSources().parent_path() / "src";
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
        const std::string name = file.path().lexically_relative(sources);
        for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
            if (!line.starts_with(kInclude)) continue;
            EXPECT_LE(HeightOf(line.substr(kInclude.size())), HeightOf(name)) << name << ": " << line;
        }
    }
}

}  // namespace
}  // namespace Tarvok

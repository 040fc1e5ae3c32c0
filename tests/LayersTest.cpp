#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/SourceLines.h"

namespace Tarvok {
namespace {

constexpr std::string_view kLayers[] = {"engine/core/", "engine/", "framework/", "game/", "desktop/"};
constexpr std::string_view kInclude = "#include \"";
constexpr std::string_view kOutsideInclude = "#include <";

// An outside library, by the start of its headers' names, and the folders that wrap it.
struct Wrapped {
    std::string_view header;
    std::vector<std::string_view> folders;
};

const std::vector<Wrapped>& WrappedLibraries() {
    static const std::vector<Wrapped> libraries = {
        {"glm/", {"engine/core/", "engine/render/"}},
        {"nlohmann/", {"engine/core/"}},
        {"execinfo.h", {"engine/core/", "desktop/native/"}},
        {"SDL", {"engine/platform/"}},
        {"curl/", {"engine/platform/"}},
        {"sqlite3", {"engine/platform/"}},
        {"GLES3/", {"engine/platform/", "engine/render/"}},
        {"stb_image", {"engine/platform/", "engine/render/"}},
        {"AL/", {"engine/audio/"}},
        {"sndfile", {"engine/audio/"}},
        {"btBullet", {"engine/physics/"}},
        {"ft2build", {"engine/ui/"}},
        {"httplib", {"desktop/server/"}},
        {"CLI/", {"desktop/"}},
    };
    return libraries;
}

// The floors of src/game, from the ground up; a folder of a floor is named by its path below src/. A file uses only
// those on its own floor and below. Two floors hold more than one folder, which use one another: the player's
// services and the online services, whose callbacks from the server and the native layer reach the services; and the
// merge board, the tower and the other features, which the home screen binds together. The start-up, alone on top,
// is the one room that may use all the others.
const std::vector<std::vector<std::string_view>>& GameFloors() {
    static const std::vector<std::vector<std::string_view>> floors = {
        {"game/shell/"},
        {"game/framework_layer/"},
        {"game/common/"},
        {"game/online/", "game/player/"},
        {"game/merge/", "game/tower/", "game/features/"},
        {"game/startup/"},
    };
    return floors;
}

// Null for a path outside src/game, and past the top for a folder of src/game that has no floor.
std::optional<size_t> GameFloorOf(std::string_view path) {
    if (!path.starts_with("game/")) return std::nullopt;
    const std::vector<std::vector<std::string_view>>& floors = GameFloors();
    for (size_t floor = 0; floor < floors.size(); ++floor)
        if (std::ranges::any_of(floors[floor], [&](std::string_view folder) { return path.starts_with(folder); }))
            return floor;
    return floors.size();
}

// Above all the layers for a path in none of them.
ptrdiff_t HeightOf(std::string_view path) {
    return std::ranges::find_if(kLayers, [&](std::string_view layer) { return path.starts_with(layer); }) - kLayers;
}

TEST(Layers, IncludesPointOnlyDownwards) {
    ForEachSourceLine([](const std::string& name, const std::string& line) {
        if (!line.starts_with(kInclude)) return;
        EXPECT_LE(HeightOf(line.substr(kInclude.size())), HeightOf(name)) << name << ": " << line;
    });
}

TEST(Layers, EachFolderOfTheGameIncludesOnlyItsOwnFloorAndThoseBelow) {
    std::set<std::string> unplaced;
    ForEachSourceLine([&](const std::string& name, const std::string& line) {
        const std::optional<size_t> floor = GameFloorOf(name);
        if (!floor || !(name.ends_with(".h") || name.ends_with(".cpp"))) return;
        if (*floor == GameFloors().size() && unplaced.insert(name).second)
            ADD_FAILURE() << name << " is in a folder of the game that has no floor";
        if (!line.starts_with(kInclude)) return;
        const std::string_view included = std::string_view(line).substr(kInclude.size());
        if (const std::optional<size_t> height = GameFloorOf(included)) {
            EXPECT_LE(*height, *floor) << name << ": " << line;
        }
    });
}

TEST(Layers, AnOutsideLibraryIsSeenOnlyByTheFoldersThatWrapIt) {
    ForEachSourceLine([](const std::string& name, const std::string& line) {
        if (!line.starts_with(kOutsideInclude)) return;
        const std::string_view header = std::string_view(line).substr(kOutsideInclude.size());
        for (const Wrapped& library : WrappedLibraries()) {
            if (!header.starts_with(library.header)) continue;
            EXPECT_TRUE(
                std::ranges::any_of(library.folders, [&](std::string_view folder) { return name.starts_with(folder); }))
                << name << ": " << line;
        }
    });
}

// Game code reaches the framework's components through GameEntry alone, whose accessors are the only ones to ask the
// framework itself, or the run, for one of them.
TEST(Layers, GameCodeReachesTheFrameworkThroughGameEntry) {
    constexpr std::string_view kFramework = "#include \"framework/Framework.h\"";
    const std::regex declared(R"(^class (\w+Component)\b[^;]*$)");
    std::set<std::string> components;
    ForEachSourceLine([&](const std::string& name, const std::string& line) {
        std::smatch match;
        if (name.starts_with("framework/") && std::regex_search(line, match, declared)) components.insert(match[1]);
    });
    ASSERT_TRUE(components.contains("DataTableComponent"));

    const std::regex fromTheRun(R"(Run::\w+<\s*(?:Tarvok::)?(\w+)\s*>)");
    ForEachSourceLine([&](const std::string& name, const std::string& line) {
        if (!name.starts_with("game/") || name == "game/shell/GameEntryAccess.cpp") return;
        EXPECT_FALSE(line.starts_with(kFramework)) << name << ": " << line;
        for (std::sregex_iterator use(line.begin(), line.end(), fromTheRun), end; use != end; ++use)
            EXPECT_FALSE(components.contains((*use)[1])) << name << ": " << line;
    });
}

// The game's own messages carry its tag. Untagged, as the framework writes them, are only those of the code that speaks
// for the framework, those of the log file itself, and a message that the rules of the game give to the framework's
// log, which says so at its end.
TEST(Layers, GameCodeLogsThroughGMDebug) {
    constexpr std::string_view kUntagged[] = {"game/shell/", "game/framework_layer/", "game/startup/",
                                              "game/common/LoggerWriter.cpp", "game/common/GMDebug.h"};
    const std::regex engineLog(R"((^|[^\w:])Log::(Info|Warning|Error|Write)\()");
    ForEachSourceLine([&](const std::string& name, const std::string& line) {
        if (!name.starts_with("game/")) return;
        if (std::ranges::any_of(kUntagged, [&](std::string_view place) { return name.starts_with(place); })) return;
        if (line.ends_with("// the framework's log, untagged")) return;
        EXPECT_FALSE(std::regex_search(line, engineLog)) << name << ": " << line;
    });
}

}  // namespace
}  // namespace Tarvok

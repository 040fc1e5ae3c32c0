/*
 * Turns asset paths into places on disk under a root folder, reads the files and holds the cache
 * behind Get. Root and cache sit together in one store fetched from Run.
 */
#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Files.h"
#include "engine/core/Run.h"

namespace Tarvok {
namespace {

struct AssetStore {
    std::filesystem::path root = ExecutablePath().parent_path();
    // The type is part of the key, so one path loaded as two types has two entries and Get casts
    // each back to what it was.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

bool StaysInTree(std::string_view path) {
    const bool hasNul = path.find('\0') != std::string_view::npos;
    // Normalising first makes "Assets/GameMain/../x" into "Assets/x", which is refused. The added
    // slash also refuses "Assets/GameMainOld/x".
    return !hasNul &&
           std::filesystem::path(path).lexically_normal().string().starts_with(std::string(Assets::kTree) + "/");
}

}  // namespace

void Assets::SetRoot(std::filesystem::path folder) {
    Run::Get<AssetStore>().root = std::move(folder);
}

std::filesystem::path Assets::Locate(std::string_view path) {
    if (!StaysInTree(path)) throw std::runtime_error(fmt::format("Asset '{}' lies outside the asset tree.", path));
    return Run::Get<AssetStore>().root / std::filesystem::path(path).lexically_normal();
}

bool Assets::Exists(std::string_view path) {
    std::error_code error;
    // The check comes first because Locate throws for such a path, where this answers false.
    return StaysInTree(path) && std::filesystem::is_regular_file(Locate(path), error);
}

std::string Assets::ReadBytes(std::string_view path) {
    std::optional<std::string> bytes = ReadFile(Locate(path));
    if (!bytes) throw std::runtime_error(fmt::format("Asset '{}' does not exist.", path));
    return std::move(*bytes);
}

std::string Assets::PathOf(std::string_view folder, std::string_view name, std::string_view extension) {
    return fmt::format("{}/{}/{}{}", kTree, folder, name, extension);
}

std::shared_ptr<void>& Assets::CacheEntry(std::type_index type, const std::string& path) {
    // A missing entry is created null for Get to fill. References into a map survive insertions,
    // so a Load may itself call Get.
    return Run::Get<AssetStore>().cache[{type, path}];
}

}  // namespace Tarvok

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Tarvok {

// The baked files. An asset path looks like "Assets/GameMain/DataTables/Ball.bytes".
// Everything here throws std::runtime_error, naming the asset and the reason.
class Assets {
public:
    static constexpr std::string_view kTree = "Assets/GameMain";

    // The folder that holds the tree: beside the program unless set.
    static void SetRoot(std::filesystem::path folder);
    // Where the asset is on disk. A path that would leave the tree is refused.
    static std::filesystem::path Locate(std::string_view path);
    static bool Exists(std::string_view path);
    static std::string ReadBytes(std::string_view path);
    // ("Meshes", "Tower/Pole", ".mesh") gives "Assets/GameMain/Meshes/Tower/Pole.mesh".
    static std::string PathOf(std::string_view folder, std::string_view name, std::string_view extension);

    // The asset made by `static std::shared_ptr<T> T::Load(const std::string& path)`, kept for the rest of the run.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& path) {
        std::shared_ptr<void>& cached = CacheEntry(typeid(T), path);
        if (!cached) cached = T::Load(path);
        return std::static_pointer_cast<T>(cached);
    }

private:
    static std::shared_ptr<void>& CacheEntry(std::type_index type, const std::string& path);
};

}  // namespace Tarvok

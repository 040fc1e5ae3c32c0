#include "engine/core/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace Tarvok {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    bytes.resize(file.read(bytes.data(), std::ssize(bytes)).gcount());
    bytes.append(std::istreambuf_iterator<char>(file), {});  // all of a pipe, which has no size
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = FreshDraftName(path);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::runtime_error("Can not write '" + path.string() + "'.");
    }
    std::filesystem::rename(draft, path);
}

// Ends, since only what is there can be passed over.
std::filesystem::path FreshDraftName(const std::filesystem::path& path,
                                     std::initializer_list<std::string_view> companions) {
    namespace fs = std::filesystem;
    for (int number = 1;; ++number) {
        const std::string draft = path.string() + (number == 1 ? ".new" : ".new-" + std::to_string(number));
        std::vector<fs::path> parts{draft};
        for (const std::string_view companion : companions) parts.emplace_back(draft + std::string(companion));
        // Throws when the folder can not be looked into.
        const auto isFolder = [](const fs::path& part) { return fs::is_directory(fs::symlink_status(part)); };
        if (std::ranges::any_of(parts, isFolder)) continue;
        const auto isRemoved = [](const fs::path& part) {
            std::error_code error;
            fs::remove(part, error);
            return !error;
        };
        if (std::ranges::all_of(parts, isRemoved)) return draft;
    }
}

std::filesystem::path ExecutablePath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace Tarvok

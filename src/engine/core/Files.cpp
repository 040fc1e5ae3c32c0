#include "engine/core/Files.h"

#include <fstream>
#include <iterator>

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
    const std::filesystem::path draft = path.string() + ".new";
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

std::filesystem::path ExecutablePath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace Tarvok

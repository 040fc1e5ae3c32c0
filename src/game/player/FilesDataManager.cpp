/*
 * Appends lines to text files and reads them back as a list, with FileIn building the path for
 * each operation so that they agree on it.
 */
#include "game/player/FilesDataManager.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "game/common/GMDebug.h"

namespace Tarvok::FilesDataManager {
namespace {

std::string FileIn(const std::filesystem::path& path, const std::string& name) {
    return path.string() + "//" + name;
}

}  // namespace

void CreateFile(const std::string& name, std::string_view info) {
    CreateFile(Device::DataFolder(), name, info);
}

void CreateFile(const std::filesystem::path& path, const std::string& name, std::string_view info) {
    GMDebug::Log(path.string());
    MakeOwnFile(FileIn(path, name));
    // Append mode keeps the lines already there. std::endl flushes, so a failed write shows in the
    // stream state tested below.
    std::ofstream file(FileIn(path, name), std::ios::app);
    if (!(file << info << std::endl)) throw std::runtime_error("cannot write to " + FileIn(path, name));
}

std::optional<std::vector<std::string>> LoadFile(const std::filesystem::path& path, const std::string& name) {
    std::ifstream file(FileIn(path, name));
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    // The line ends are dropped, and an empty file gives an empty list, not nullopt.
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

void DeleteFile(const std::filesystem::path& path, const std::string& name) {
    // A file that does not exist is no error here; other failures throw.
    std::filesystem::remove(FileIn(path, name));
}

}  // namespace Tarvok::FilesDataManager

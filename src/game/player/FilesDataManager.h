#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain text files, line by line.
namespace Tarvok::FilesDataManager {

// Appends a line, making the file if need be; without a path, in the save folder. Throws when it cannot.
void CreateFile(const std::string& name, std::string_view info);
void CreateFile(const std::filesystem::path& path, const std::string& name, std::string_view info);
// Nothing when the file cannot be opened.
std::optional<std::vector<std::string>> LoadFile(const std::filesystem::path& path, const std::string& name);
void DeleteFile(const std::filesystem::path& path, const std::string& name);

}  // namespace Tarvok::FilesDataManager

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvok {

// Who may read and write a new file: whoever the system lets, or its owner alone, as for the player's own files.
enum class FileAccess { Default, Owner };

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Replaces the file in one step, so that a reader never finds half of it. Throws when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Default);
// Makes the file, empty, unless it is there, and keeps it to its owner. Does nothing where the system refuses, so
// that whatever opens the file next fails as it would have.
void MakeOwnFile(const std::filesystem::path& path);
// Makes the folder and those above it unless they are there, and keeps the folder itself to its owner.
void MakeOwnFolder(const std::filesystem::path& path);
// Takes from a file or folder that is there whatever others than its owner may do with it. Does nothing to one that
// is not there, is a link or is not the process's to change.
void KeepToOwner(const std::filesystem::path& path);
std::filesystem::path ExecutablePath();

}  // namespace Tarvok

#pragma once

#include <filesystem>
#include <initializer_list>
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
// A name beside `path` to make what replaces it under, with nothing left there of an earlier try: `path.new`, else the
// first of `path.new-2`, `path.new-3`, … that is free. Files of an earlier try under it, and under the names that
// append each of `companions` to it, are removed; a name that a folder or a file that will not go holds is passed over,
// and what is there is kept as it is.
std::filesystem::path FreshDraftName(const std::filesystem::path& path,
                                     std::initializer_list<std::string_view> companions = {});

}  // namespace Tarvok

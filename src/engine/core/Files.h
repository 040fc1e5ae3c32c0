#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvok {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Replaces the file in one step, so that a reader never finds half of it. Throws when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::filesystem::path ExecutablePath();
// A name beside `path` to make what replaces it under, with nothing left there of an earlier try: `path.new`, else the
// first of `path.new-2`, `path.new-3`, … that is free. Files of an earlier try under it, and under the names that
// append each of `companions` to it, are removed; a name that a folder or a file that will not go holds is passed over,
// and what is there is kept as it is.
std::filesystem::path FreshDraftName(const std::filesystem::path& path,
                                     std::initializer_list<std::string_view> companions = {});

}  // namespace Tarvok

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvok {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Replaces the file in one step, so that a reader never finds half of it. Throws when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::filesystem::path ExecutablePath();

}  // namespace Tarvok

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Tarvok {

using Tree = nlohmann::ordered_json;

// Every object read by ReadYaml holds its place, "file:line", under this key.
inline constexpr const char* kPlaceKey = "@";

// Plain scalars become numbers, booleans and null where they can; quoted ones stay text.
Tree ReadYaml(const std::filesystem::path& file, const std::string& shownAs);
Tree WithoutPlaces(Tree tree);

}  // namespace Tarvok

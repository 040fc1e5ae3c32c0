#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Tarvok {

using Tree = nlohmann::ordered_json;

// Every object read by ParseYaml holds its place, "file:line", under this key.
inline constexpr const char* kPlaceKey = "@";

// Plain scalars become numbers, booleans and null where they can; quoted ones stay text.
Tree ParseYaml(const std::string& text, const std::string& fileName);
Tree WithoutPlaces(Tree tree);

}  // namespace Tarvok

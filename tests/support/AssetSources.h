#pragma once

#include <filesystem>

namespace Tarvok {

// The project's assets/ folder.
std::filesystem::path AssetSources();

}  // namespace Tarvok

#pragma once

#include <string>
#include <string_view>

#include "framework/data_table/LoadType.h"

// Turns a short asset name into the path under which the resource loader finds it.
namespace Tarvok::AssetUtility {

std::string GetDataTableAsset(std::string_view assetName, LoadType loadType);
std::string GetEntityAsset(std::string_view assetName);
std::string GetUIFormAsset(std::string_view assetName);
std::string GetUISpriteAsset(std::string_view assetName);
std::string GetAtlasAsset(std::string_view assetName);
std::string GetMaterialAsset(std::string_view assetName);
std::string GetMusicAsset(std::string_view assetName);
std::string GetSoundAsset(std::string_view assetName);
std::string GetUISoundAsset(std::string_view assetName);

}  // namespace Tarvok::AssetUtility

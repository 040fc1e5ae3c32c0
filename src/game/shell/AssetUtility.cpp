#include "game/shell/AssetUtility.h"

namespace Tarvok::AssetUtility {
namespace {

std::string AssetPath(std::string_view folder, std::string_view assetName, std::string_view extension) {
    return std::string("Assets/GameMain/").append(folder).append("/").append(assetName).append(extension);
}

}  // namespace

std::string GetDataTableAsset(std::string_view assetName, LoadType loadType) {
    return AssetPath("DataTables", assetName, loadType == LoadType::Text ? ".txt" : ".bytes");
}

std::string GetEntityAsset(std::string_view assetName) {
    return AssetPath("Entities", assetName, ".template");
}

std::string GetUIFormAsset(std::string_view assetName) {
    return AssetPath("GResources/UI/UIForms", assetName, ".template");
}

std::string GetUISpriteAsset(std::string_view assetName) {
    return AssetPath("GResources/UI/Sprites", assetName, ".png");
}

std::string GetAtlasAsset(std::string_view assetName) {
    return AssetPath("GResources/UI/Atlas", assetName, ".atlas");
}

std::string GetMaterialAsset(std::string_view assetName) {
    return AssetPath("GResources/Materials", assetName, ".material");
}

std::string GetMusicAsset(std::string_view assetName) {
    return AssetPath("GResources/Music", assetName, ".mp3");
}

std::string GetSoundAsset(std::string_view assetName) {
    return AssetPath("Sounds/Sounds", assetName, ".mp3");
}

std::string GetUISoundAsset(std::string_view assetName) {
    return AssetPath("GResources/UI/UISounds", assetName, ".mp3");
}

}  // namespace Tarvok::AssetUtility

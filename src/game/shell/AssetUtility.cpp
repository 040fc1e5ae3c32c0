/*
 * Builds resource paths by giving Assets::PathOf a fixed folder and extension for each kind of
 * asset, so a moved folder or a changed file type is dealt with here and not at the callers.
 */
#include "game/shell/AssetUtility.h"

#include "engine/core/Assets.h"

namespace Tarvok::AssetUtility {

std::string GetDataTableAsset(std::string_view assetName, LoadType loadType) {
    // Any load type other than Text gets the .bytes extension, so the type passed here must be the
    // one the table is then read with.
    return Assets::PathOf("DataTables", assetName, loadType == LoadType::Text ? ".txt" : ".bytes");
}

std::string GetEntityAsset(std::string_view assetName) {
    return Assets::PathOf("Entities", assetName, ".template");
}

std::string GetUIFormAsset(std::string_view assetName) {
    return Assets::PathOf("GResources/UI/UIForms", assetName, ".template");
}

std::string GetUISpriteAsset(std::string_view assetName) {
    return Assets::PathOf("GResources/UI/Sprites", assetName, ".png");
}

std::string GetAtlasAsset(std::string_view assetName) {
    return Assets::PathOf("GResources/UI/Atlas", assetName, ".atlas");
}

std::string GetMaterialAsset(std::string_view assetName) {
    return Assets::PathOf("GResources/Materials", assetName, ".material");
}

std::string GetMusicAsset(std::string_view assetName) {
    return Assets::PathOf("GResources/Music", assetName, ".mp3");
}

std::string GetSoundAsset(std::string_view assetName) {
    // Game sounds have a folder outside GResources, unlike music and interface sounds.
    return Assets::PathOf("Sounds/Sounds", assetName, ".mp3");
}

std::string GetUISoundAsset(std::string_view assetName) {
    return Assets::PathOf("GResources/UI/UISounds", assetName, ".mp3");
}

}  // namespace Tarvok::AssetUtility

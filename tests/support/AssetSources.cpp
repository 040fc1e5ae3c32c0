/*
 * Returns the path that the build defines as TARVOK_ASSET_SOURCES.
 */
#include "support/AssetSources.h"

namespace Tarvok {

std::filesystem::path AssetSources() {
    return TARVOK_ASSET_SOURCES;
}

}  // namespace Tarvok

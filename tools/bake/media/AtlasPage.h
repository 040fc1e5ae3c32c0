#pragma once

#include "bake/media/Bitmap.h"

#include <array>

namespace Tarvok {

// A picture on its way into an atlas.
struct AtlasSprite {
    std::string name;
    Bitmap bitmap;
    std::array<float, 2> size{};
    std::array<float, 4> border{};
};

// Sprites packed into pictures, and the JSON text that says on which picture and where each one lies.
// A large atlas is split into pages of about the same area, which are decoded side by side when they first show.
struct AtlasPages {
    std::vector<Bitmap> pictures;
    std::string index;
};

// No atlas has more pages than this.
constexpr int kMostAtlasPages = 8;

// The file of each page: "Name.png", then "Name-1.png" and on.
std::string AtlasPageFile(const std::string& name, int page);

AtlasPages PackAtlas(const std::string& name, std::vector<AtlasSprite> sprites);

}  // namespace Tarvok

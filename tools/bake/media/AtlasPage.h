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

// Sprites packed into one picture, and the JSON text that says where each one lies.
struct AtlasPage {
    Bitmap picture;
    std::string index;
};

AtlasPage PackAtlas(const std::string& name, std::vector<AtlasSprite> sprites);

}  // namespace Tarvok

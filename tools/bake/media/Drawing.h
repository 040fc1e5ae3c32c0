#pragma once

#include "bake/media/Bitmap.h"
#include "bake/media/Svg.h"

#include <array>

namespace Tarvok {

// One picture of a source, ready to be drawn.
struct Drawing {
    std::string name;
    std::string origin;
    std::string document;
    std::array<float, 2> size{};    // In canvas units.
    std::array<float, 4> border{};  // Left, bottom, right and top, in canvas units.
    float scale = 1;                // Pixels to a canvas unit.

    Bitmap Render() const;
};

// The one picture of a plain source, named after the file, or every picture of a sheet, named by its id.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const SvgLibrary& shared);

}  // namespace Tarvok

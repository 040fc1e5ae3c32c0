#include "bake/media/Drawing.h"

#include <algorithm>
#include <cmath>

namespace Tarvok {
namespace {

constexpr float kLargestSide = 4096;

Drawing MakeDrawing(const std::string& name, SvgElement svg, const SvgLibrary& library) {
    const float width = svg.Number("width", 0);
    const float height = svg.Number("height", 0);
    Drawing drawing{name, svg.origin, {}, {width, height}, {}, svg.Number("data-scale", 1)};
    if (std::min(width, height) * drawing.scale < 1 || std::max(width, height) * drawing.scale > kLargestSide) {
        svg.Fail("a picture needs a width and a height of 1 to 4096 pixels");
    }
    if (svg.Has("data-border")) {
        const std::vector<float> border = svg.Numbers("data-border");
        if (border.size() != 4 || border[0] + border[2] > width || border[1] + border[3] > height) {
            svg.Fail("data-border needs a left, a bottom, a right and a top that fit in the picture");
        }
        std::ranges::copy(border, drawing.border.begin());
    }
    svg.attributes.try_emplace("viewBox", "0 0 " + svg.Get("width") + " " + svg.Get("height"));
    drawing.document = library.Document(std::move(svg));
    return drawing;
}

}  // namespace

Bitmap Drawing::Render() const {
    Bitmap bitmap = Bitmap::Render(document, static_cast<int>(std::lround(size[0] * scale)),
                                   static_cast<int>(std::lround(size[1] * scale)));
    bitmap.Bleed();
    return bitmap;
}

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const SvgLibrary& shared) {
    const SvgElement root = ReadSvg(file);
    if (!root.Has("data-sheet")) {
        return {MakeDrawing(file.stem(), root, shared)};
    }

    // A picture's id is only its name: the picture "coin" can still use the shape "coin".
    SvgLibrary library(&shared);
    for (const SvgElement& child : root.children) {
        if (child.tag != "svg") {
            library.Add(child);
        }
    }
    std::vector<Drawing> drawings;
    for (const SvgElement& child : root.children) {
        if (child.tag != "svg") {
            continue;
        }
        if (!child.Has("id")) {
            child.Fail("a picture of a sheet needs an id");
        }
        drawings.push_back(MakeDrawing(child.Get("id"), child, library));
    }
    return drawings;
}

}  // namespace Tarvok

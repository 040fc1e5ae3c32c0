#include "bake/media/AtlasPage.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Tarvok {
namespace {

// Enough to keep neighbours apart down to a quarter of the size.
constexpr int kPadding = 4;
constexpr int kLargestSide = 4096;
constexpr int kWidthStep = 64;
// A page of this many pixels decodes in a few milliseconds.
constexpr int64_t kPagePixels = int64_t(1) << 18;

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<glm::ivec2> corners;  // Of each sprite's padded cell.

    // The area, with a penalty that keeps the page near a square.
    int Cost() const { return width * height + std::max(width, height) * std::max(width, height) / 8; }
};

// Cells come in whole paddings, so that a sprite stays on the grid of the smaller mip levels.
int CellsFor(int pixels) {
    return (pixels + kPadding - 1) / kPadding + 2;
}

// Puts each sprite in turn where it ends up nearest the top.
std::optional<Layout> Arrange(const std::vector<AtlasSprite>& sprites, int width) {
    Layout layout;
    std::vector<int> filled(width / kPadding);
    for (const AtlasSprite& sprite : sprites) {
        const int columns = CellsFor(sprite.bitmap.width);
        glm::ivec2 best(0, kLargestSide);
        for (int x = 0; x + columns <= std::ssize(filled); ++x) {
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + columns);
            best = y < best.y ? glm::ivec2(x, y) : best;
        }
        const int bottom = best.y + CellsFor(sprite.bitmap.height);
        if (bottom * kPadding > kLargestSide) {
            return std::nullopt;
        }
        std::fill_n(filled.begin() + best.x, columns, bottom);
        layout.corners.push_back(best * kPadding);
        layout.width = std::max(layout.width, (best.x + columns) * kPadding);
        layout.height = std::max(layout.height, bottom * kPadding);
    }
    return layout;
}

Layout TightestLayout(const std::string& name, const std::vector<AtlasSprite>& sprites) {
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        if (auto layout = Arrange(sprites, width); layout && (!best || layout->Cost() < best->Cost())) {
            best = std::move(layout);
        }
    }
    if (!best) {
        throw std::runtime_error(fmt::format("the atlas {0} does not fit in {1} x {1} pixels", name, kLargestSide));
    }
    return *best;
}

// Copies a sprite into its cell, with its edge pixels drawn out through the padding.
void Place(const Bitmap& sprite, glm::ivec2 corner, Bitmap& page) {
    for (int y = 0; y < CellsFor(sprite.height) * kPadding; ++y) {
        for (int x = 0; x < CellsFor(sprite.width) * kPadding; ++x) {
            page.At(corner.x + x, corner.y + y) = sprite.At(std::clamp(x - kPadding, 0, sprite.width - 1),
                                                            std::clamp(y - kPadding, 0, sprite.height - 1));
        }
    }
}

int64_t PaddedArea(const AtlasSprite& sprite) {
    return int64_t(CellsFor(sprite.bitmap.width)) * CellsFor(sprite.bitmap.height) * kPadding * kPadding;
}

// Sprites sorted by height go each to the page that has the least area so far, so the pages come out alike.
std::vector<std::vector<AtlasSprite>> SplitIntoPages(std::vector<AtlasSprite> sprites) {
    int64_t area = 0;
    for (const AtlasSprite& sprite : sprites) area += PaddedArea(sprite);
    const int64_t wanted = std::clamp<int64_t>((area + kPagePixels - 1) / kPagePixels, 1, kMostAtlasPages);
    const int count = int(std::min<int64_t>(wanted, std::max<size_t>(sprites.size(), 1)));
    std::vector<std::vector<AtlasSprite>> pages(count);
    std::vector<int64_t> areas(count);
    for (AtlasSprite& sprite : sprites) {
        const size_t page = std::ranges::min_element(areas) - areas.begin();
        areas[page] += PaddedArea(sprite);
        pages[page].push_back(std::move(sprite));
    }
    return pages;
}

}  // namespace

std::string AtlasPageFile(const std::string& name, int page) {
    return page == 0 ? name + ".png" : fmt::format("{}-{}.png", name, page);
}

AtlasPages PackAtlas(const std::string& name, std::vector<AtlasSprite> sprites) {
    std::ranges::stable_sort(sprites, std::greater{}, [](const AtlasSprite& sprite) { return sprite.bitmap.height; });
    AtlasPages atlas;
    std::vector<std::string> files, entries;
    for (const std::vector<AtlasSprite>& page : SplitIntoPages(std::move(sprites))) {
        const Layout layout = TightestLayout(name, page);
        Bitmap& picture = atlas.pictures.emplace_back(layout.width, layout.height);
        files.push_back(fmt::format("\"{}\"", AtlasPageFile(name, int(files.size()))));
        for (size_t index = 0; index < page.size(); ++index) {
            const AtlasSprite& sprite = page[index];
            const glm::ivec2 corner = layout.corners[index];
            Place(sprite.bitmap, corner, picture);
            entries.push_back(fmt::format(R"("{}":{{"page":{},"rect":[{},{},{},{}],"size":[{}],"border":[{}]}})",
                                          sprite.name, files.size() - 1, corner.x + kPadding, corner.y + kPadding,
                                          sprite.bitmap.width, sprite.bitmap.height, fmt::join(sprite.size, ","),
                                          fmt::join(sprite.border, ",")));
        }
    }
    std::ranges::sort(entries);
    atlas.index =
        fmt::format("{{\"pages\":[{}],\"sprites\":{{\n{}\n}}}}\n", fmt::join(files, ","), fmt::join(entries, ",\n"));
    return atlas;
}

}  // namespace Tarvok

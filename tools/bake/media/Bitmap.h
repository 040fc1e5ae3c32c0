#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarvok {

// A picture in memory: RGBA with straight alpha, top row first.
struct Bitmap {
    using Pixel = glm::vec<4, uint8_t>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows);

    // Draws an SVG document so that it fills the given size.
    static Bitmap Render(const std::string& document, int width, int height);
    static Bitmap Load(const std::filesystem::path& png);
    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // The filtered colour at (u, v), both from 0 to 1. Colours run from 0 to 1 and are premultiplied, here and in Set.
    glm::vec4 Sample(float u, float v) const;
    void Set(int x, int y, const glm::vec4& colour);

    Bitmap Halved() const;
    // Gives transparent pixels the colour of a near visible one, so that filtering leaves no dark fringe.
    void Bleed();
};

// One premultiplied colour laid over another.
inline glm::vec4 Over(const glm::vec4& top, const glm::vec4& bottom) {
    return top + bottom * (1 - top.a);
}

}  // namespace Tarvok

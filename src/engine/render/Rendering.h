#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvok {

// A block of the window's pixels, counted from its bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Opaque pixels of four bytes, red first, the top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    std::string ToPng() const;
};

// Everything here needs a current GL ES 3 context. Its own framebuffer needs no depth and no multisampling.
namespace Rendering {

// Draws every camera, by depth, into the viewport, with bars in the rest of the window. What shows for the first time
// may wait a few frames for its pictures to be uploaded, unless the frame is to be whole.
void DrawFrame(int windowWidth, int windowHeight, PixelRect viewport, bool whole = false);
// Reads back what was drawn; call it before the buffers are swapped.
Screenshot Capture(PixelRect area);

}  // namespace Rendering
}  // namespace Tarvok

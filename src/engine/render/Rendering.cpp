/*
 * Passes each frame on to the run's Compositor, and reads the window's pixels back as a screenshot
 * that can become a PNG.
 */
#include "engine/render/Rendering.h"

#include "engine/core/Run.h"
#include "engine/render/Png.h"
#include "engine/render/gl/Compositor.h"

namespace Tarvok {
namespace {

constexpr int kChannels = 4;

}  // namespace

std::string Screenshot::ToPng() const {
    return EncodePng(width, height, pixels.data());
}

void Rendering::DrawFrame(int windowWidth, int windowHeight, PixelRect viewport, bool whole) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    Run::Get<Compositor>().DrawFrame({windowWidth, windowHeight}, viewport, whole);
}

Screenshot Rendering::Capture(PixelRect area) {
    // At four bytes a pixel, each row is a multiple of GL's default pack alignment of 4, so
    // glReadPixels adds no padding.
    const size_t rowBytes = size_t(area.width) * kChannels;
    std::vector<uint8_t> bottomUp(rowBytes * area.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Screenshot shot{area.width, area.height, std::vector<uint8_t>(bottomUp.size())};
    // GL gives the bottom row first. Of 3 rows, row 0 goes to row 2.
    for (int row = 0; row < area.height; ++row)
        std::copy_n(&bottomUp[row * rowBytes], rowBytes, &shot.pixels[(area.height - 1 - row) * rowBytes]);
    // Blending may leave any alpha in the window, which would make the picture see-through.
    for (size_t alpha = 3; alpha < shot.pixels.size(); alpha += kChannels) shot.pixels[alpha] = 255;
    return shot;
}

}  // namespace Tarvok

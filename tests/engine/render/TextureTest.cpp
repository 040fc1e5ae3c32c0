#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace Tarvok {
namespace {

// Each copy is half the one before, rounded down but never below a pixel, and each of its pixels is the mean of the
// two by two that it covers; a lone row or column is taken twice.
TEST(TextureTest, EachSmallerCopyAveragesTheBlockItCovers) {
    const struct {
        glm::ivec2 size;
        std::vector<uint8_t> pixels, copies;
    } cases[] = {
        {{4, 2}, {0, 4, 8, 12, 100, 104, 108, 112}, {52, 60, 56}},
        {{3, 3}, {0, 10, 99, 20, 30, 99, 99, 99, 99}, {15, 15}},
        {{1, 4}, {0, 40, 80, 120}, {20, 100, 60}},
        {{1, 1}, {7}, {7, 7}},
    };
    for (const auto& [size, pixels, copies] : cases)
        EXPECT_EQ(Texture::SmallerCopies(pixels, size, 1), copies) << size.x << " x " << size.y;

    const std::vector<uint8_t> twoColours{255, 0, 0, 255, 0, 0, 255, 255};
    EXPECT_EQ(Texture::SmallerCopies(twoColours, {2, 1}, 4),
              (std::vector<uint8_t>{128, 0, 128, 255, 128, 0, 128, 255}));
}

}  // namespace
}  // namespace Tarvok

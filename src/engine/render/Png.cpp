/*
 * Writes four-byte pixels as PNG bytes in memory, and turns other pictures into PNG by decoding
 * them to such pixels first.
 */
#include "engine/render/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Math.h"

namespace Tarvok {
namespace {

constexpr int kChannels = 4;
constexpr int kLongestSide = 4096;

}  // namespace

std::string EncodePng(int width, int height, const uint8_t* pixels) {
    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // The last argument is the distance between rows in bytes. Rows are tightly packed, so a
    // picture 3 pixels wide has 12.
    stbi_write_png_to_func(append, &png, width, height, kChannels, pixels, width * kChannels);
    return png;
}

std::string ConvertToPng(std::string_view picture) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(picture.data());
    const int count = Saturate<int>(picture.size());
    int width = 0;
    int height = 0;
    // This reads the header alone, so the size limit holds before memory is taken for the pixels.
    if (!stbi_info_from_memory(bytes, count, &width, &height, nullptr)) throw std::runtime_error("It is no picture.");
    if (width > kLongestSide || height > kLongestSide) throw std::runtime_error("The picture is too large.");

    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, count, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!pixels) throw std::runtime_error("The picture is damaged.");
    return EncodePng(width, height, pixels.get());
}

}  // namespace Tarvok

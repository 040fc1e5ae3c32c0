#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Tarvok {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

void Premultiply(const uint8_t* from, uint8_t* to, int pixels) {
    for (; pixels > 0; --pixels, from += kChannels, to += kChannels) {
        for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
        to[3] = from[3];
    }
}

const stbi_uc* Data(const std::string& bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : m_width(width), m_height(height), m_format(format), m_pixels(size_t(width) * height * BytesPerPixel()) {}

std::shared_ptr<Texture> Texture::FromEncoded(std::string bytes) {
    int width = 0, height = 0;
    if (!stbi_info_from_memory(Data(bytes), Saturate<int>(bytes.size()), &width, &height, nullptr))
        throw std::runtime_error("The bytes are not a picture.");
    if (std::max(width, height) > kLargestSide)
        throw std::runtime_error(fmt::format("A picture of {} x {} is too large.", width, height));
    std::shared_ptr<Texture> texture(new Texture(width, height, NoPixels{}));
    texture->m_encoded = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    std::string bytes = Assets::ReadBytes(path);
    return NamingThePlace(path, [&] { return FromEncoded(std::move(bytes)); });
}

std::shared_ptr<Texture> Texture::Named(const std::string& name) {
    return Assets::Get<Texture>(Assets::PathOf("GResources/Textures", name, ".png"));
}

Rect Texture::UvOf(int x, int y, int width, int height) const {
    return {Vec2(x, m_height - y - height) / Size(), Vec2(x + width, m_height - y) / Size()};
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const size_t rowBytes = size_t(width) * BytesPerPixel();
    const bool fits = x >= 0 && y >= 0 && x + width <= m_width && y + height <= m_height;
    if (m_pixels.empty() || !fits || pixels.size() < rowBytes * height)
        throw std::invalid_argument("The block of pixels does not fit the texture.");
    for (int row = 0; row < height; ++row) {
        const uint8_t* from = &pixels[row * rowBytes];
        uint8_t* to = &m_pixels[(size_t(m_height - 1 - y - row) * m_width + x) * BytesPerPixel()];
        if (m_format == Format::Alpha)
            std::copy_n(from, rowBytes, to);
        else
            Premultiply(from, to, width);
    }
    const int firstRow = m_height - y - height;
    m_firstChangedRow = m_changedRowsEnd > 0 ? std::min(m_firstChangedRow, firstRow) : firstRow;
    m_changedRowsEnd = std::max(m_changedRowsEnd, firstRow + height);
}

std::vector<uint8_t> Texture::Decode() const {
    if (!m_pixels.empty()) return m_pixels;
    const size_t rowBytes = size_t(m_width) * kChannels;
    std::vector<uint8_t> rows(rowBytes * m_height);
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Data(m_encoded), Saturate<int>(m_encoded.size()), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded || width != m_width || height != m_height) {
        Log::Warning("A damaged picture of {} x {} is left blank.", m_width, m_height);
        return rows;
    }
    for (int row = 0; row < height; ++row)
        Premultiply(decoded.get() + row * rowBytes, &rows[(height - 1 - row) * rowBytes], width);
    return rows;
}

}  // namespace Tarvok

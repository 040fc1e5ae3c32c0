/*
 * Keeps a picture either as encoded bytes, which are decoded when needed or ahead on another
 * thread, or as pixels of its own, which Update changes. Both reach the drawing side through
 * TakePixels in one layout: rows from the bottom up, with alpha multiplied in. FromEncoded learns
 * only the size, and Decode later holds the picture to it. Update also widens a range of changed
 * rows, counted in that same layout.
 */
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Tarvok {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Both pointers may be
// the same row, as for the middle row in Decode, because alpha is written last.
void Premultiply(const uint8_t* from, uint8_t* to, int pixels) {
    for (; pixels > 0; --pixels, from += kChannels, to += kChannels) {
        for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
        to[3] = from[3];
    }
}

bool HasOnlyOpaquePixels(std::span<const uint8_t> pixels) {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += kChannels)
        if (pixels[alpha] != 255) return false;
    return true;
}

const stbi_uc* Data(const std::string& bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

}  // namespace

// The pixels start as zeros, hence transparent. BytesPerPixel reads m_format here, so that field
// must stay declared before m_pixels.
Texture::Texture(int width, int height, Format format)
    : m_width(width), m_height(height), m_format(format), m_pixels(size_t(width) * height * BytesPerPixel()) {}

std::shared_ptr<Texture> Texture::FromEncoded(std::string bytes) {
    int width = 0, height = 0;
    if (!stbi_info_from_memory(Data(bytes), Saturate<int>(bytes.size()), &width, &height, nullptr))
        throw std::runtime_error("The bytes are not a picture.");
    if (std::max(width, height) > kLargestSide)
        throw std::runtime_error(fmt::format("A picture of {} x {} is too large.", width, height));
    // The constructor is protected, which std::make_shared could not call.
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

// Rows count downwards and texture coordinates upwards. In a texture 100 high, a block at y 10
// with height 20 runs from 0.7 to 0.9.
Rect Texture::UvOf(int x, int y, int width, int height) const {
    return {Vec2(x, m_height - y - height) / Size(), Vec2(x + width, m_height - y) / Size()};
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const size_t rowBytes = size_t(width) * BytesPerPixel();
    const bool fits = x >= 0 && y >= 0 && x + width <= m_width && y + height <= m_height;
    // Pictures from a file and render textures have no m_pixels, so they are refused here too.
    if (m_pixels.empty() || !fits || pixels.size() < rowBytes * height)
        throw std::invalid_argument("The block of pixels does not fit the texture.");
    for (int row = 0; row < height; ++row) {
        const uint8_t* from = &pixels[row * rowBytes];
        // Stored rows run from the bottom up: in a texture 10 high, the first row of a block at y
        // 2 lands in row 7.
        uint8_t* to = &m_pixels[(size_t(m_height - 1 - y - row) * m_width + x) * BytesPerPixel()];
        if (m_format == Format::Alpha)
            std::copy_n(from, rowBytes, to);
        else
            Premultiply(from, to, width);
    }
    // The range is half open, in stored rows: that block, if 3 high, covers rows 5 to 7 and ends
    // at 8. An end of 0 means that nothing has changed, so the old first row does not count then.
    const int firstRow = m_height - y - height;
    m_firstChangedRow = m_changedRowsEnd > 0 ? std::min(m_firstChangedRow, firstRow) : firstRow;
    m_changedRowsEnd = std::max(m_changedRowsEnd, firstRow + height);
}

void Texture::DecodeAhead(bool withSmallerCopies) const {
    // While a result is running or not yet taken, another call does nothing, even if it asks for
    // smaller copies that the first did not.
    if (m_encoded.empty() || m_decoding.valid()) return;
    m_decoding =
        std::async(std::launch::async, &Texture::Decode, std::cref(m_encoded), m_width, m_height, withSmallerCopies);
}

bool Texture::HasDecodedAhead() const {
    return m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::ForgetDecoded() const {
    // Only a finished decode is dropped, since get would wait for a running one. Afterwards the
    // future is empty, so DecodeAhead can start anew.
    if (HasDecodedAhead()) m_decoding.get();
}

Texture::Pixels Texture::TakePixels() const {
    // A blank texture lends a view of its own pixels, which must not outlive it. A render texture
    // gives no bytes at all.
    if (!m_pixels.empty() || m_encoded.empty()) return {.bytes = m_pixels};
    // Taking the result empties the future, so a second call decodes the picture again.
    Pixels pixels = m_decoding.valid() ? m_decoding.get() : Decode(m_encoded, m_width, m_height, false);
    if (pixels.damaged) Log::Warning("A damaged picture of {} x {} is left blank.", m_width, m_height);
    return pixels;
}

// Each copy averages blocks of 2 x 2 pixels of the one before. For 5 x 3 pixels of four bytes the
// copies are 2 x 1 and 1 x 1, which take 8 + 4 = 12 bytes. The memory is sized first, so the
// pointers into it hold throughout.
std::vector<uint8_t> Texture::SmallerCopies(std::span<const uint8_t> pixels, glm::ivec2 size, int bytesPerPixel) {
    size_t bytes = 0;
    for (int copy = 1; copy <= kSmallerCopies; ++copy) {
        const glm::ivec2 smaller = SizeOfCopy(size, copy);
        bytes += size_t(smaller.x) * smaller.y * bytesPerPixel;
    }
    std::vector<uint8_t> copies(bytes);
    const uint8_t* from = pixels.data();
    uint8_t* to = copies.data();
    for (int copy = 1; copy <= kSmallerCopies; ++copy) {
        const glm::ivec2 larger = SizeOfCopy(size, copy - 1), smaller = SizeOfCopy(size, copy);
        const size_t rowBytes = size_t(larger.x) * bytesPerPixel;
        uint8_t* const first = to;
        for (int y = 0; y < smaller.y; ++y) {
            const uint8_t* upper = from + std::min(2 * y, larger.y - 1) * rowBytes;
            // The limit matters when a side is already 1: its only row is then used twice. An odd
            // last row of a larger picture is left out.
            const uint8_t* lower = from + std::min(2 * y + 1, larger.y - 1) * rowBytes;
            for (int x = 0; x < smaller.x; ++x) {
                const int left = 2 * x * bytesPerPixel, right = std::min(2 * x + 1, larger.x - 1) * bytesPerPixel;
                for (int channel = 0; channel < bytesPerPixel; ++channel)
                    *to++ = static_cast<uint8_t>((upper[left + channel] + upper[right + channel] +
                                                  lower[left + channel] + lower[right + channel] + 2) /
                                                 4);
            }
        }
        // The next copy is made from this one, not from the full picture.
        from = first;
    }
    return copies;
}

// In place: it is done on another thread as often as not, and a large picture should be in memory only once.
Texture::Pixels Texture::Decode(const std::string& encoded, int width, int height, bool withSmallerCopies) {
    const size_t rowBytes = size_t(width) * kChannels, size = rowBytes * height;
    int decodedWidth = 0, decodedHeight = 0;
    Pixels pixels{.decoded = {stbi_load_from_memory(Data(encoded), Saturate<int>(encoded.size()), &decodedWidth,
                                                    &decodedHeight, nullptr, kChannels),
                              stbi_image_free}};
    if (!pixels.decoded || decodedWidth != width || decodedHeight != height) {
        // A blank picture of the promised size takes the place of a damaged one. It comes from
        // calloc, so it must go back through std::free rather than stbi_image_free.
        pixels.decoded = {static_cast<uint8_t*>(std::calloc(size, 1)), std::free};
        if (!pixels.decoded) throw std::bad_alloc();
        pixels.bytes = {pixels.decoded.get(), size};
        pixels.damaged = true;
        if (withSmallerCopies) pixels.smallerCopies = SmallerCopies(pixels.bytes, {width, height}, kChannels);
        return pixels;
    }
    uint8_t* rows = pixels.decoded.get();
    std::vector<uint8_t> swapped(rowBytes);
    // Turns the rows over and multiplies alpha in at once. The upper row is set aside before the
    // lower one overwrites it. Of 5 rows, 0 and 4 change places, then 1 and 3, and row 2 is
    // multiplied where it lies, only once.
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        uint8_t* upper = rows + top * rowBytes;
        uint8_t* lower = rows + bottom * rowBytes;
        std::copy_n(upper, rowBytes, swapped.data());
        Premultiply(lower, upper, width);
        if (top != bottom) Premultiply(swapped.data(), lower, width);
    }
    // The span points at the decoded block, which stays put when Pixels is moved to another owner.
    pixels.bytes = {rows, size};
    pixels.opaque = HasOnlyOpaquePixels(pixels.bytes);
    if (withSmallerCopies) pixels.smallerCopies = SmallerCopies(pixels.bytes, {width, height}, kChannels);
    return pixels;
}

}  // namespace Tarvok

#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

// A picture to draw with. Texture coordinates run from (0, 0) at its bottom left to (1, 1) at its top right; pixels
// are counted from the top left, as in a file. Nothing is decoded or uploaded until it is first drawn.
class Texture : public Object {
public:
    enum class Format {
        Rgba,   // four bytes a pixel, straight alpha
        Alpha,  // one byte a pixel: white of that coverage
    };

    // Transparent all over.
    Texture(int width, int height, Format format = Format::Rgba);
    // From the bytes of a PNG or JPEG file. These three throw std::runtime_error with the reason.
    static std::shared_ptr<Texture> FromEncoded(std::string bytes);
    static std::shared_ptr<Texture> Load(const std::string& path);
    // By its name under Textures, such as "Particles/dot".
    static std::shared_ptr<Texture> Named(const std::string& name);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }
    // The texture coordinates of a block of pixels: `min` at its bottom left and `max` at its top right.
    Rect UvOf(int x, int y, int width, int height) const;

    // Replaces a block of a texture that was made blank, with tightly packed rows, the top one first.
    void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);
    // Starts decoding a picture on another thread, for it is about to be drawn, together with the smaller copies it is
    // sampled from when it is drawn much smaller than it is. Decoding changes nothing else.
    void DecodeAhead(bool withSmallerCopies) const;
    // Whether it could be uploaded now without waiting for its pixels.
    bool IsDecoded() const { return m_encoded.empty() || HasDecodedAhead(); }
    // Of a picture decoded ahead that is drawn no longer: frees those pixels.
    void ForgetDecoded() const;

    // Each half the size of the one before: what a picture drawn small is sampled from.
    static constexpr int kSmallerCopies = 2;
    // Of pixels laid out as they are drawn, the smaller copies one after another.
    static std::vector<uint8_t> SmallerCopies(std::span<const uint8_t> pixels, glm::ivec2 size, int bytesPerPixel);
    static glm::ivec2 SizeOfCopy(glm::ivec2 size, int copy) { return glm::max(size >> copy, 1); }

protected:
    struct NoPixels {};
    Texture(int width, int height, NoPixels) : m_width(width), m_height(height) {}

private:
    friend class UploadedTexture;

    // Rows from the bottom up with alpha multiplied in, which is how they are drawn.
    struct Pixels {
        std::unique_ptr<uint8_t, void (*)(void*)> decoded{nullptr, nullptr};
        std::span<const uint8_t> bytes;
        std::vector<uint8_t> smallerCopies;  // when they were asked for
        bool opaque = false;                 // of a decoded picture whose every pixel is
        bool damaged = false;                // then it is blank
    };
    // Waits for DecodeAhead, or decodes now. The pixels of a texture made blank stay its own.
    Pixels TakePixels() const;
    bool HasDecodedAhead() const;
    bool CanMakeSmallerCopies() const { return !m_encoded.empty() || !m_pixels.empty(); }
    static Pixels Decode(const std::string& encoded, int width, int height, bool withSmallerCopies);
    int BytesPerPixel() const { return m_format == Format::Alpha ? 1 : 4; }

    int m_width;
    int m_height;
    Format m_format = Format::Rgba;
    std::string m_encoded;
    mutable std::future<Pixels> m_decoding;  // ends before m_encoded, which it reads
    std::vector<uint8_t> m_pixels;           // laid out as TakePixels gives them
    mutable int m_firstChangedRow = 0;
    mutable int m_changedRowsEnd = 0;
};

// What a camera draws into for an image to show. It gets no more pixels than it is shown at, and none while unseen.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height, NoPixels{}) {}
};

}  // namespace Tarvok

#include "bake/media/Bitmap.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Tarvok {
namespace {

constexpr int kChannels = 4;

glm::vec4 Premultiplied(const Bitmap::Pixel& pixel) {
    const float alpha = pixel.a / 255.0f;
    const float weight = alpha / 255.0f;
    return {pixel.r * weight, pixel.g * weight, pixel.b * weight, alpha};
}

[[noreturn]] void FailToRender(GError* error) {
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, Pixel(0)) {}

Bitmap Bitmap::Render(const std::string& document, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle) {
        FailToRender(error);
    }

    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * kChannels);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error) != 0;
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) {
        FailToRender(error);
    }

    Bitmap bitmap(width, height);
    std::ranges::transform(argb, bitmap.pixels.begin(), [](uint32_t word) {
        const uint32_t alpha = word >> 24;
        const auto straight = [&](int shift) { return ((word >> shift & 0xff) * 255 + alpha / 2) / alpha; };
        return alpha == 0 ? Pixel(0) : Pixel(straight(16), straight(8), straight(0), alpha);
    });
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    int columns = 0;
    int rows = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(png.c_str(), &columns, &rows, nullptr, kChannels), stbi_image_free);
    if (!data) {
        throw std::runtime_error(png.string() + ": not a readable picture");
    }
    Bitmap bitmap(columns, rows);
    std::memcpy(&bitmap.pixels.front().r, data.get(), bitmap.pixels.size() * kChannels);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), width * kChannels) == 0) {
        throw std::runtime_error("cannot encode a picture");
    }
    return png;
}

glm::vec4 Bitmap::Sample(float u, float v) const {
    const float x = std::clamp(u * width - 0.5f, 0.0f, width - 1.0f);
    const float y = std::clamp(v * height - 0.5f, 0.0f, height - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, width - 1);
    const auto row = [&](int at) {
        return glm::mix(Premultiplied(At(left, at)), Premultiplied(At(right, at)), x - left);
    };
    return glm::mix(row(top), row(std::min(top + 1, height - 1)), y - top);
}

void Bitmap::Set(int x, int y, const glm::vec4& colour) {
    const float weight = colour.a > 0 ? 1 / colour.a : 0;
    const glm::vec4 straight(colour.r * weight, colour.g * weight, colour.b * weight, colour.a);
    At(x, y) = Pixel(glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.Set(x, y, Sample((x + 0.5f) / half.width, (y + 0.5f) / half.height));
        }
    }
    return half;
}

void Bitmap::Bleed() {
    std::vector<bool> coloured(pixels.size());
    std::vector<int> wave;
    for (int index = 0; index < std::ssize(pixels); ++index) {
        if (pixels[index].a > 0) {
            coloured[index] = true;
            wave.push_back(index);
        }
    }
    for (size_t next = 0; next < wave.size(); ++next) {
        const int from = wave[next];
        const int x = from % width;
        for (const int to : {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
            if (to >= 0 && to < std::ssize(pixels) && !coloured[to]) {
                coloured[to] = true;
                pixels[to] = Pixel(pixels[from].r, pixels[from].g, pixels[from].b, 0);
                wave.push_back(to);
            }
        }
    }
}

}  // namespace Tarvok

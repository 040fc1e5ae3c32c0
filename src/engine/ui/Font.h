#pragma once

#include <compare>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Tarvok {

class Texture;

// The main font, found among the system's, and the pages that its glyphs are drawn onto when first needed.
// A character that the font lacks shows as its placeholder box. Without the font it logs one error and every glyph is
// blank.
class Font {
public:
    // A glyph's outline lies this far from the glyph on the same page.
    static constexpr Vec2 kOutlineUvOffset{0.5f, 0};
    // Lengths in a key count in these parts of a pixel.
    static constexpr int kSubpixels = 4;

    struct GlyphKey {
        char32_t code = 0;
        int size = 0;
        int outline = 0;
        int shift = 0;  // of the pen, to the right of a whole pixel
        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 that a defaulted <=> compares with for one.
        auto operator<=>(const GlyphKey&) const = default;
    };
    struct Glyph {
        Rect area;  // in pixels from the pen, with room for the outline
        Rect uv;
    };

    static Font& Main();
    Font();
    ~Font();

    // Whether the face has it. The asset tests hold every text of the game to this.
    bool HasGlyph(char32_t code) const;
    // How far the pen moves, as a fraction of the font size.
    float Advance(char32_t code);
    // It lies on the page that is current afterwards. A full page is left to those who still hold it.
    Glyph GetGlyph(const GlyphKey& key);
    const std::shared_ptr<Texture>& Page();

private:
    bool OpenFace();
    Glyph Rasterise(const GlyphKey& key);
    glm::ivec2 Allot(glm::ivec2 size);

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
    std::map<GlyphKey, Glyph> m_glyphs;
    std::shared_ptr<Texture> m_page;
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
};

}  // namespace Tarvok

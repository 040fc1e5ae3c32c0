/*
 * Finds the font on the system, opens it with FreeType and draws glyphs onto a texture page as
 * they are asked for. GetGlyph answers from a cache or lets Rasterise render the glyph, which gets
 * its place from Allot and is uploaded twice: plain in the left half, and fattened for the outline
 * half a page to the right. A full page is dropped together with the cache, so a caller must ask
 * for Page() after GetGlyph, not before. Without a face, glyphs are blank and advances zero.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/render/Texture.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFamily = "Noto Sans CJK SC";
constexpr int kPageSize = 2048;
constexpr int kHalfPage = kPageSize / 2;
// FreeType counts 64 units to a pixel, so a quarter of a pixel is 16.
constexpr int kFreeTypeUnitsPerSubpixel = 64 / Font::kSubpixels;

std::optional<fs::path> FindFontFile() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"))
        for (const char* folder : {".local/share/fonts", ".fonts"}) folders.push_back(fs::path(home) / folder);
    for (const fs::path& folder : folders) {
        // With an error code, a folder that does not exist yields the end iterator at once instead
        // of throwing, and the search moves on to the next.
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
             entry != end; entry.increment(error)) {
            const fs::path name = entry->path().filename();
            if (name == "NotoSansCJK-Bold.ttc" || name == "NotoSansCJKsc-Bold.otf") return entry->path();
        }
    }
    return std::nullopt;
}

// One byte per pixel, row by row from the top, starting empty. The size must stay declared before
// the pixels, whose initialiser reads it.
struct Coverage {
    glm::ivec2 size;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y);

    uint8_t& At(int x, int y) { return pixels[y * size.x + x]; }
    uint8_t At(int x, int y) const { return pixels[y * size.x + x]; }
};

Coverage Padded(const FT_Bitmap& bitmap, int margin) {
    Coverage padded{glm::ivec2(bitmap.width, bitmap.rows) + 2 * margin};
    // Rows are stepped by the bitmap's pitch, which can be larger than its width. A bitmap of 10
    // by 12 with a margin of 3 becomes 16 by 18.
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, &padded.At(margin, margin + y));
    return padded;
}

// Stamps a soft disc on every pixel of the shape's edge. A pixel's coverage tells how far through it the edge runs,
// which keeps the result smooth. The shape must have a margin wider than the radius.
Coverage Fattened(const Coverage& shape, float radius) {
    Coverage fat = shape;
    const int reach = Saturate<int>(std::ceil(radius));
    std::vector<int> disc;
    // The values run past 0 and 255 on purpose and are clamped only after the pixel's own coverage
    // is added. For a radius of 2 the centre is 510, a direct neighbour 255, and a pixel 2 across
    // and 1 down about -60, which under a full edge pixel comes to 195.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) disc.push_back(RoundTo<int>((radius - std::hypot(dx, dy)) * 255));

    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            const int own = shape.At(x, y);
            // This must come before the neighbours are read: the outermost pixels are empty, and
            // their neighbours would lie outside the array.
            if (own == 0) continue;
            // The bits are all set only if the pixel and its four neighbours are full. Such a
            // pixel lies inside the shape, where the copy already holds its value.
            if ((own & shape.At(x - 1, y) & shape.At(x + 1, y) & shape.At(x, y - 1) & shape.At(x, y + 1)) == 255)
                continue;
            const int* stamp = disc.data();
            // The present value is the lower bound, so overlapping stamps keep the strongest
            // coverage instead of adding up.
            for (int row = y - reach; row <= y + reach; ++row)
                for (int column = x - reach; column <= x + reach; ++column)
                    fat.At(column, row) = std::clamp<int>(own + *stamp++, fat.At(column, row), 255);
        }
    }
    return fat;
}

// Marks that shape or join what is around them, such as the joiners and variation selectors inside an emoji, and
// show nothing of their own.
bool IsInvisible(char32_t code) {
    return (code >= 0x200B && code <= 0x200F) || (code >= 0x2060 && code <= 0x2064) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF || (code >= 0xE0000 && code <= 0xE0FFF);
}

}  // namespace

Font& Font::Main() {
    return Run::Get<Font>();
}

Font::Font() {
    if (!OpenFace()) Log::Error("The font {} Bold is not installed, so no text can be shown.", kFamily);
}

Font::~Font() {
    // Closing the library also closes the face opened from it.
    FT_Done_FreeType(m_library);
}

// The collection holds a face for each language.
bool Font::OpenFace() {
    const std::optional<fs::path> file = FindFontFile();
    if (!file || FT_Init_FreeType(&m_library) != 0) return false;
    FT_Face face = nullptr;
    // The loop ends at the wanted family, or when FreeType refuses an index beyond the last face.
    for (int index = 0; !m_face && FT_New_Face(m_library, file->c_str(), index, &face) == 0; ++index) {
        if (face->family_name && face->family_name == kFamily)
            m_face = face;
        else
            FT_Done_Face(face);
    }
    return m_face != nullptr;
}

bool Font::HasGlyph(char32_t code) const {
    return m_face && FT_Get_Char_Index(m_face, code) != 0;
}

float Font::Advance(char32_t code) {
    // A character without an advance is remembered as 0, so the face is asked just once for each.
    const auto [entry, isNew] = m_advances.try_emplace(code, 0.0f);
    FT_Fixed advance = 0;
    // Unscaled advances are in the font's design units: 500 in a face of 1000 units per em gives
    // 0.5.
    if (isNew && m_face && !IsInvisible(code) &&
        FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, code), FT_LOAD_NO_SCALE, &advance) == 0)
        entry->second = static_cast<float>(advance) / m_face->units_per_EM;
    return entry->second;
}

Font::Glyph Font::GetGlyph(const GlyphKey& key) {
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
    // The glyph is stored only after it is drawn, since Allot may empty the cache on the way.
    // Blank results are stored as well.
    const Glyph glyph = Rasterise(key);
    m_glyphs.emplace(key, glyph);
    return glyph;
}

const std::shared_ptr<Texture>& Font::Page() {
    if (!m_page) m_page = std::make_shared<Texture>(kPageSize, kPageSize, Texture::Format::Alpha);
    return m_page;
}

Font::Glyph Font::Rasterise(const GlyphKey& key) {
    // A character that the font lacks, such as an emoji that the player types, shows as the font's placeholder box,
    // the glyph at index 0, and takes the room that its advance gave it.
    if (!m_face || IsInvisible(key.code)) return {};
    const FT_UInt index = FT_Get_Char_Index(m_face, key.code);
    // At FreeType's default of 72 dots per inch a point is a pixel, so a key size of 80 becomes
    // 1280 units, or 20 pixels.
    if (FT_Set_Char_Size(m_face, 0, key.size * kFreeTypeUnitsPerSubpixel, 0, 0) != 0) return {};
    if (FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = m_face->glyph;
    // The outline is moved before it is rendered, so the shift shows up in the smoothing of the
    // edges. That is why bitmaps embedded in the font are refused above.
    FT_Outline_Translate(&slot->outline, key.shift * kFreeTypeUnitsPerSubpixel, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

    const float radius = static_cast<float>(key.outline) / kSubpixels;
    // The extra pixel leaves an empty rim even without an outline, which Fattened relies on and
    // which separates neighbours on the page. An outline of 6 is a radius of 1.5 and a margin of
    // 3.
    const int margin = Saturate<int>(std::ceil(radius)) + 1;
    if (std::max<int>(slot->bitmap.width, slot->bitmap.rows) + 2 * margin > kHalfPage) return {};
    const Coverage fill = Padded(slot->bitmap, margin);
    const glm::ivec2 size = fill.size;
    // The place is allotted before Page() is called, because Allot may drop the page and Page()
    // then makes a new one.
    const glm::ivec2 place = Allot(size);
    Page()->Update(place.x, place.y, size.x, size.y, fill.pixels);
    Page()->Update(place.x + kHalfPage, place.y, size.x, size.y, Fattened(fill, radius).pixels);

    // FreeType measures the bitmap's top upwards from the baseline, while the area starts at its
    // bottom. A top of 10 with 12 rows and a margin of 2 gives 10 + 2 - 16 = -4.
    const Vec2 corner(slot->bitmap_left - margin, slot->bitmap_top + margin - size.y);
    return {{corner, corner + Vec2(size)}, Page()->UvOf(place.x, place.y, size.x, size.y)};
}

// Glyphs stand side by side on shelves in the left half of the page.
glm::ivec2 Font::Allot(glm::ivec2 size) {
    // The next shelf starts above the tallest glyph of this one, and the height is reset in the
    // same step.
    if (m_cursor.x + size.x > kHalfPage) m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    // The cached glyphs point into the old page, so they have to go with it.
    if (m_cursor.y + size.y > kPageSize) {
        m_page.reset();
        m_glyphs.clear();
        m_cursor = {0, 0};
        m_shelfHeight = 0;
    }
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, m_cursor + glm::ivec2(size.x, 0));
}

}  // namespace Tarvok

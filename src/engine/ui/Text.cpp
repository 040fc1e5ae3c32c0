/*
 * Lays text out on demand, turns the layout into glyph quads and paints that one mesh up to three
 * times: as shadow, outline and fill. Layouts are in the node's own units and are kept until a
 * setter drops them or the rectangle changes size. Glyphs are made for the pixels of the screen,
 * so a change of scale rebuilds the mesh but leaves the layout alone.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"

namespace Tarvok {
namespace {

constexpr Color kDefaultOutlineColor{0.114f, 0.102f, 0.29f, 1};
// Of the font size.
constexpr float kOutlineProportion = 0.085f;
constexpr float kDropProportion = 0.05f;
constexpr float kPlaceholderDescent = 0.12f;
constexpr float kSmallestFittedSize = 6;
constexpr float kFitTolerance = 0.01f;
constexpr float kScaleTolerance = 1e-4f;
constexpr float kLargestRasterScale = 4;
constexpr char32_t kLastNarrowLetter = 0x24F;

int InSubpixels(float pixels) {
    return RoundTo<int>(pixels * Font::kSubpixels);
}

bool Fits(const TextLayout& layout, Vec2 room, float fontSize) {
    // The air above the first line and under the last may stick out.
    const float height = layout.size.y - fontSize * layout.scale * (TextLayout::kLineHeight - 1);
    return (room.x <= 0 || layout.size.x <= room.x + kFitTolerance) &&
           (room.y <= 0 || height <= room.y + kFitTolerance);
}

// The shortest move that puts a point of the canvas on the corner of a pixel.
Vec2 ToPixelGrid(Vec2 point) {
    const Vec2 pixel = CanvasScaler::CanvasToScreen(point);
    // With 2 pixels per unit, a point at pixel 10.3 moves by -0.3 / 2 = -0.15 units.
    return (glm::round(pixel) - pixel) / CanvasScaler::PixelsPerUnit();
}

}  // namespace

TARVOK_COMPONENT(Text)

Text::Text() {
    RaycastTarget = false;
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_style.size, size) != size) SetLayoutDirty();
}

void Text::SetAlignment(TextAlign align) {
    if (std::exchange(m_align, align) != align) SetLayoutDirty();
}

void Text::SetWrap(bool wrap) {
    if (std::exchange(m_wrap, wrap) != wrap) SetLayoutDirty();
}

void Text::SetFit(bool fit) {
    if (std::exchange(m_fit, fit) != fit) SetLayoutDirty();
}

void Text::SetRich(bool rich) {
    if (std::exchange(m_style.rich, rich) != rich) SetLayoutDirty();
}

void Text::SetOutlineColor(Color color) {
    // The first colour can bring an outline width with it, and glyphs are made for a width, so the
    // mesh is rebuilt. A later colour only changes what Paint passes on.
    if (!std::exchange(m_outlineColor, color)) SetVerticesDirty();
}

Color Text::OutlineColor() const {
    return m_outlineColor.value_or(kDefaultOutlineColor);
}

float Text::PreferredWidth() {
    if (!m_preferredWidth) m_preferredWidth = LayOut(1, 0).size.x;
    return *m_preferredWidth;
}

float Text::PreferredHeight() {
    const float width = m_wrap ? GetNode()->Size().x : 0;
    // Kept together with the width it was measured at, so a resized rectangle is noticed here.
    if (!m_wrappedSize || m_wrappedSize->x != width) m_wrappedSize = Vec2(width, LayOut(1, width).size.y);
    return m_wrappedSize->y;
}

const TextLayout& Text::Layout() {
    const Vec2 room = GetNode()->Size();
    // A setter that changes the layout destroys the object returned here, so the reference must
    // not be held across one.
    if (!m_layout || m_layoutRoom != room) m_layout = LayOutToFit(room);
    m_layoutRoom = room;
    return *m_layout;
}

Vec2 Text::LayoutOrigin() {
    const Rect area = GetNode()->LocalRect();
    // In a room 200 wide, a centred layout of 120 leaves 40 on the left. The margin turns negative
    // when the text is too large, so centred text sticks out equally on both sides.
    const Vec2 margin = (area.Size() - Layout().size) * AlignmentFractions();
    return {area.min.x + margin.x, area.max.y - margin.y};
}

void Text::Paint(CanvasPainter& painter) {
    if (m_text.empty()) return;
    const Node& node = *GetNode();
    // Must precede GetMesh: it chooses the scale for the glyphs and marks the mesh for rebuilding
    // if that has changed.
    const Vec2 snap = FollowScale() ? ToPixelGrid(node.Position()) : Vec2(0);
    const UIMesh& mesh = GetMesh();
    // Read m_page only after GetMesh, since building the mesh can replace it.
    const PaintPass fill{.texture = m_page.get(), .material = GetMaterial().get(), .offset = snap};

    PaintPass under = fill;
    under.uvOffset = Font::kOutlineUvOffset;
    under.color = OutlineColor();
    const bool outlined = OutlineWidth() > 0;
    // Without a shadow of its own, outlined text of size 40 drops one by 2 units; the layout's
    // scale shrinks it along with the letters.
    const Vec2 drop = m_shadow.value_or(Vec2(0, outlined ? -kDropProportion * m_style.size : 0)) * Layout().scale;
    if (drop != Vec2(0)) {
        PaintPass shadow = under;
        // The fourth component of 0 lets the node's rotation and scale act on the drop, but not
        // its position.
        shadow.offset += Vec2(node.WorldMatrix() * Vec4(drop, 0, 0));
        painter.Paint(node, mesh, shadow);
    }
    if (outlined) painter.Paint(node, mesh, under);
    painter.Paint(node, mesh, fill);
}

void Text::Bind(Binder& binder) {
    Graphic::Bind(binder);
    binder.Field("text", m_text);
    binder.Field("size", m_style.size);
    binder.Field("lineSpacing", m_style.lineSpacing);
    binder.Field("rich", m_style.rich);
    binder.Field("align", m_align);
    binder.Field("wrap", m_wrap);
    binder.Field("fit", m_fit);
    binder.Field("outline", m_outline);
    binder.Field("outlineColor", m_outlineColor);
    binder.Field("shadow", m_shadow);
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    // Remembered so that FollowScale can tell when the mesh no longer suits the scale or the
    // canvas.
    m_pixelsPerUnit = CanvasScaler::PixelsPerUnit() * m_rasterScale;
    m_page = Font::Main().Page();
    AddGlyphs(mesh);
    if (m_page == Font::Main().Page()) return;
    // The page filled up on the way, and a mesh can use only one.
    m_page = Font::Main().Page();
    mesh.vertices.clear();
    AddGlyphs(mesh);
}

void Text::AddGlyphs(UIMesh& mesh) {
    const Vec2 origin = LayoutOrigin();
    const int outline = InSubpixels(OutlineWidth() * Layout().scale * m_pixelsPerUnit);
    for (const TextLayout::Character& character : Layout().characters) {
        const Vec2 pen = origin + character.pen;
        if (character.code == TextLayout::kPlaceholder) {
            const Vec2 corner = pen - Vec2(0, character.size * kPlaceholderDescent);
            // Invisible, but it keeps the quads in step with the characters.
            mesh.AddQuad({corner, corner + Vec2(character.advance, character.size)}, {}, Color(0));
            continue;
        }
        // Narrow letters would be spaced unevenly if each began on a whole pixel.
        Vec2 pixel = glm::round(pen * m_pixelsPerUnit);
        int shift = 0;
        if (character.code <= kLastNarrowLetter) {
            // With four subpixels, for example, 10.3 becomes 10.25: pixel 10 and shift 1. Rounding
            // down, also below zero, keeps the shift from being negative.
            const float x = static_cast<float>(InSubpixels(pen.x * m_pixelsPerUnit)) / Font::kSubpixels;
            pixel.x = std::floor(x);
            shift = InSubpixels(x - pixel.x);
        }
        Font::Glyph glyph;
        if (character.code > ' ')
            glyph =
                Font::Main().GetGlyph({character.code, InSubpixels(character.size * m_pixelsPerUnit), outline, shift});
        // Asking for a glyph can start a new page. Its coordinates would be wrong on the page this
        // mesh uses, so the quad is left empty.
        if (Font::Main().Page() != m_page) glyph = {};
        // A tag's colour replaces the text's own but still takes its alpha, so coloured words fade
        // with the rest.
        const Color color = character.color ? *character.color * Color(1, 1, 1, GetColor().a) : GetColor();
        mesh.AddQuad({(pixel + glyph.area.min) / m_pixelsPerUnit, (pixel + glyph.area.max) / m_pixelsPerUnit}, glyph.uv,
                     color);
    }
}

// Glyphs are made again only for a scale that has held since the last drawing; meanwhile those that exist are
// stretched. True when they match the screen pixel for pixel.
bool Text::FollowScale() {
    // The length of the matrix's y axis, which rotation doesn't change.
    const float scale = glm::length(Vec2(GetNode()->WorldMatrix()[1]));
    const bool settled = std::abs(std::exchange(m_lastScale, scale) - scale) < kScaleTolerance;
    const bool matches = std::abs(m_rasterScale - scale) < kScaleTolerance;
    // A scale that settles at 2 gets glyphs for 2, and one of 6 gets them for 4. While it moves,
    // the old glyphs serve, made for a scale of at least 1.
    if (!matches)
        m_rasterScale = settled && scale > 0 ? std::min(scale, kLargestRasterScale) : std::max(m_rasterScale, 1.0f);
    if (m_pixelsPerUnit != CanvasScaler::PixelsPerUnit() * m_rasterScale) Graphic::SetVerticesDirty();
    return settled || matches;
}

void Text::SetLayoutDirty() {
    m_layout.reset();
    m_preferredWidth.reset();
    m_wrappedSize.reset();
    SetVerticesDirty();
}

TextLayout Text::LayOut(float scale, float width) {
    TextStyle style = m_style;
    style.scale = scale;
    // A width of 0 means no wrapping.
    style.wrapWidth = m_wrap ? width : 0;
    style.align = AlignmentFractions().x;
    return LayOutText(ShownText(), style);
}

// Looks among whole font sizes, so that texts which shrink share their glyphs.
TextLayout Text::LayOutToFit(Vec2 room) {
    TextLayout full = LayOut(1, room.x);
    if (!m_fit || m_style.size <= kSmallestFittedSize || Fits(full, room, m_style.size)) return full;
    float fitting = kSmallestFittedSize;
    // Halves the range between a size taken to fit and one known not to. From 40, with 22 the
    // largest that fits, it tries 23, 14, 18, 20, 21 and 22. The smallest size is never tested, so
    // text too long even for that sticks out.
    for (float tooLarge = std::ceil(m_style.size); tooLarge - fitting > 1;) {
        const float size = std::floor((fitting + tooLarge) / 2);
        (Fits(LayOut(size / m_style.size, room.x), room, m_style.size) ? fitting : tooLarge) = size;
    }
    return LayOut(fitting / m_style.size, room.x);
}

// Of the spare room, how much lies to the left and how much above.
Vec2 Text::AlignmentFractions() const {
    const int place = static_cast<int>(m_align);
    // Relies on the order of TextAlign, three to a row. Right is 5, so column 2 and row 1 give 1
    // and 0.5.
    return Vec2(place % 3, place / 3) / 2.0f;
}

float Text::OutlineWidth() const {
    // In units at the full font size, so callers apply the layout's scale. An explicit width wins;
    // otherwise a colour gives size 40 an outline of 3.4.
    return std::max(0.0f, m_outline.value_or(m_outlineColor ? kOutlineProportion * m_style.size : 0));
}

}  // namespace Tarvok

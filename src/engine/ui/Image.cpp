/*
 * Builds the meshes of images: a plain quad, nine slices that keep a sprite's borders, or a part
 * filled along an axis or like a dial. OnPopulateMesh works out the drawn area and the sprite's
 * uv, and Type() decides which builder gets them. Parts are described as fractions of a rectangle,
 * so the same fractions can cut both the area and the uv. The setters only mark the mesh as dirty;
 * it is built when next asked for.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

Vec2 PointOf(const Rect& area, Vec2 fractions) {
    return area.min + area.Size() * fractions;
}

Rect PartOf(const Rect& area, const Rect& fractions) {
    return {PointOf(area, fractions.min), PointOf(area, fractions.max)};
}

// Where the hand of a clock meets the edge of the unit square, after this much of a turn from the top.
Vec2 DialPoint(float turn) {
    // Sine for x and cosine for y make the hand start at the top and turn clockwise. An eighth of
    // a turn gives the corner (1, 1), and a quarter gives (1, 0.5).
    const Vec2 hand{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

// A fan of triangles that turn at the corners, each as a quad with its last corner twice.
void AddDial(UIMesh& mesh, const Rect& area, const Rect& uv, Color color, float amount) {
    float from = 0;
    // The corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn. An amount of 0.3 gives two
    // triangles, from 0 to 0.125 and on to 0.3, and an amount of 0 gives none.
    for (float corner = 0.125f; from < amount; corner += 0.25f) {
        const float to = std::min(corner, amount);
        const Vec2 last = DialPoint(to);
        for (const Vec2 point : {Vec2(0.5f), DialPoint(from), last, last})
            mesh.vertices.push_back({PointOf(area, point), PointOf(uv, point), color});
        from = to;
    }
}

// The factor, 1 at most, that makes both borders of each axis fit into that size.
Vec2 BorderFit(Vec4 border, Vec2 size) {
    // The tiny minimum avoids dividing by zero where there is no border. Borders of 30 and 30 in a
    // width of 40 give 40 / 60, about 0.67.
    const Vec2 needed = glm::max(Vec2(border.x + border.z, border.y + border.w), Vec2(1e-6f));
    return glm::clamp(size / needed, 0.0f, 1.0f);
}

std::array<Vec2, 4> SliceLines(const Rect& area, Vec4 border) {
    // The border holds left, bottom, right and top. Only the x of each point serves as a vertical
    // line and only the y as a horizontal one.
    return {area.min, area.min + Vec2(border.x, border.y), area.max - Vec2(border.z, border.w), area.max};
}

}  // namespace

TARVOK_COMPONENT(Image)
TARVOK_COMPONENT(RawImage)

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    m_overrideSprite = std::move(sprite);
    SetVerticesDirty();
}

ImageType Image::Type() const {
    // A type that was set wins over a fill method, and that over the sprite's border.
    if (m_type) return *m_type;
    if (m_fillMethod) return ImageType::Filled;
    return ShownSprite() && ShownSprite()->border != Vec4(0) ? ImageType::Sliced : ImageType::Simple;
}

void Image::SetFillAmount(float amount) {
    // NaN differs even from itself, so if stored it would mark the mesh dirty on each call.
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (std::exchange(m_fillAmount, amount) != amount) SetVerticesDirty();
}

Vec2 Image::NativeSize() const {
    return ShownSprite() ? ShownSprite()->size : Vec2(0);
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetNode()->SetSize(NativeSize());
}

void Image::Bind(Binder& binder) {
    Graphic::Bind(binder);
    binder.Field("sprite", m_sprite);
    binder.Field("type", m_type);
    binder.Field("fill", m_fillMethod);
    binder.Field("amount", m_fillAmount);
    binder.Field("preserveAspect", m_preserveAspect);
    binder.Field("borderScale", m_borderScale);
}

void Image::OnPopulateMesh(UIMesh& mesh) {
    // What stands in for a sprite that went missing leaves a gap, where no sprite at all draws the plain colour.
    if (ShownSprite() && ShownSprite()->missing) return;
    const Rect area = DrawnArea();
    const Rect uv = ShownSprite() ? ShownSprite()->uv : kWhole;
    if (Type() == ImageType::Filled)
        AddFilled(mesh, area, uv);
    else if (Type() == ImageType::Sliced && ShownSprite())
        AddSlices(mesh, area, area);
    else
        mesh.AddQuad(area, uv, GetColor());
}

const Texture* Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->texture.get() : nullptr;
}

Rect Image::DrawnArea() const {
    const Rect area = GetNode()->LocalRect();
    if (!m_preserveAspect || !ShownSprite()) return area;
    // The smaller ratio makes the whole sprite fit: 200 by 100 in a square of 100 is drawn 100 by
    // 50. The pivot is the origin of the node's space, so the image shrinks towards it.
    const Vec2 fit = area.Size() / NativeSize();
    const Vec2 size = NativeSize() * std::min(fit.x, fit.y);
    return {-size * GetNode()->Pivot(), size * (1.0f - GetNode()->Pivot())};
}

// Corners that are too large for the whole shrink evenly and so stay round; a short part only squeezes them.
void Image::AddSlices(UIMesh& mesh, const Rect& whole, const Rect& part) const {
    const Sprite& sprite = *ShownSprite();
    Vec4 border = sprite.border * m_borderScale;
    const Vec2 fit = BorderFit(border, whole.Size());
    // The smaller factor serves both axes, which keeps the corners in proportion.
    border *= std::min(fit.x, fit.y);
    // A bar 100 wide with borders of 30, filled to 0.4, has a part 40 wide. The whole needs no
    // shrinking, but the part squeezes its borders by 40 / 60 to 20 each.
    const Vec2 squeeze = BorderFit(border, part.Size());
    const Vec2 uvPerUnit = sprite.uv.Size() / sprite.size;

    const auto lines = SliceLines(part, border * Vec4(squeeze, squeeze));
    // The uv lines use the sprite's own border, as the scale and the squeeze change only the size
    // drawn, not which texels a corner shows.
    const auto uvs = SliceLines(sprite.uv, sprite.border * Vec4(uvPerUnit, uvPerUnit));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            // A side without a border, or a middle squeezed away, leaves slices without size,
            // which are dropped.
            if (slice.Width() > 0 && slice.Height() > 0)
                mesh.AddQuad(slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, GetColor());
        }
    }
}

void Image::AddFilled(UIMesh& mesh, const Rect& area, const Rect& uv) const {
    // Bind writes the amount directly, past the clamp in SetFillAmount.
    const float amount = Clamp01(m_fillAmount);
    if (m_fillMethod == FillMethod::Radial) return AddDial(mesh, area, uv, GetColor(), amount);

    // Without a fill method, an image whose type was set to Filled fills horizontally, from the
    // left.
    const int axis = m_fillMethod == FillMethod::Vertical ? 1 : 0;
    Rect shown = kWhole;
    shown.max[axis] = amount;
    // A sprite with borders is sliced into the shorter part, so its far end keeps its edge. Any
    // other is cut off at the amount.
    if (ShownSprite() && ShownSprite()->border != Vec4(0))
        AddSlices(mesh, area, PartOf(area, shown));
    else
        mesh.AddQuad(PartOf(area, shown), PartOf(uv, shown), GetColor());
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::Bind(Binder& binder) {
    Graphic::Bind(binder);
    binder.Field("texture", m_texture);
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    // Without a texture nothing is drawn, unlike an Image without a sprite, which shows its plain
    // colour.
    if (m_texture) Graphic::OnPopulateMesh(mesh);
}

}  // namespace Tarvok

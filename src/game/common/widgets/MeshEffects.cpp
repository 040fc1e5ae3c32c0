/*
 * Three effects that rewrite the vertices of a built mesh in place. TextSpacing shifts letters,
 * Gradient recolours and Mirror halves and duplicates. The setters mark the vertices dirty rather
 * than touch a mesh, because a second run over the same vertices would add to the first.
 */
#include "game/common/widgets/MeshEffects.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GMDebug.h"

namespace Tarvok {
namespace {

constexpr size_t kQuadVertices = 4;

// The vertices of one written line, with the break that ends it.
struct Line {
    size_t StartVertexIndex = 0;
    size_t VertexCount = 0;

    // Needs at least one vertex, or the subtraction goes one too low. LinesOf calls it just after
    // adding four.
    size_t EndVertexIndex() const { return StartVertexIndex + VertexCount - 1; }
};

// Counts four vertices for each character, breaks included: "ab\nc" gives a line of 12 from 0 and
// one of 4 from 12. A break at the end leaves an empty last line.
std::vector<Line> LinesOf(const TextLayout& layout) {
    std::vector<Line> lines(1);
    for (const TextLayout::Character& character : layout.characters) {
        lines.back().VertexCount += kQuadVertices;
        if (character.code == U'\n') lines.push_back({.StartVertexIndex = lines.back().EndVertexIndex() + 1});
    }
    return lines;
}

}  // namespace

TARVOK_COMPONENT(TextSpacing)
TARVOK_COMPONENT(Gradient)
TARVOK_COMPONENT(Mirror)

void TextSpacing::SetTextSpacing(float spacing) {
    _textSpacing = spacing;
    SetVerticesDirty();
}

void TextSpacing::ModifyMesh(UIMesh& mesh) {
    if (mesh.vertices.empty()) return;
    Text* text = GetComponent<Text>();
    if (!text) return GMDebug::LogError("Missing Text component");

    for (const Line& line : LinesOf(text->Layout())) {
        // The mesh may hold fewer vertices than the layout's characters would fill.
        const size_t end = std::min(line.StartVertexIndex + line.VertexCount, mesh.vertices.size());
        for (size_t vertex = line.StartVertexIndex; vertex < end; ++vertex) {
            // Whole division gives the four corners of a letter the same shift: vertices 8 to 11
            // of a line all move by two spacings.
            const size_t lettersBefore = (vertex - line.StartVertexIndex) / kQuadVertices;
            mesh.vertices[vertex].position.x += _textSpacing * static_cast<float>(lettersBefore);
        }
    }
}

void TextSpacing::Bind(Binder& binder) {
    MeshEffect::Bind(binder);
    binder.Field("textSpacing", _textSpacing);
}

void Gradient::ModifyMesh(UIMesh& mesh) {
    if (mesh.vertices.empty()) return;
    const int axis = GradientGradientType == GradientType::Horizontal ? 0 : 1;
    const auto coordinate = [axis](const UIVertex& vertex) { return vertex.position[axis]; };
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, coordinate);
    const float extent = coordinate(highest) - coordinate(lowest);
    for (UIVertex& vertex : mesh.vertices) {
        // A mesh with no extent takes the start of the gradient instead of dividing by 0. Between
        // 10 and 110, a vertex at 60 is at 0.5, and an Offset of 0.2 reads the gradient at 0.3.
        const float along = extent > 0 ? (coordinate(vertex) - coordinate(lowest)) / extent : 0;
        vertex.color = Blended(vertex.color, EffectGradient.Evaluate(along - Offset));
    }
}

// Alpha is blended along with the colour, so Override also drops the alpha that the vertex had.
Color Gradient::Blended(Color own, Color laid) const {
    if (BlendMode == Blend::Override) return laid;
    return BlendMode == Blend::Add ? glm::min(own + laid, kWhite) : own * laid;
}

void Gradient::Bind(Binder& binder) {
    MeshEffect::Bind(binder);
    TARVOK_BIND(binder, GradientGradientType, BlendMode, Offset, EffectGradient);
}

void Mirror::SetMirrorType(MirrorType type) {
    m_MirrorType = type;
    SetVerticesDirty();
}

void Mirror::SetNativeSize() {
    const Image* image = GetComponent<Image>();
    if (!image || !image->ShownSprite()) return;
    GetNode()->SetSize(image->NativeSize() * Vec2(Mirrors(0) ? 2 : 1, Mirrors(1) ? 2 : 1));
}

void Mirror::ModifyMesh(UIMesh& mesh) {
    if (const Image* image = GetComponent<Image>(); image && image->Type() != ImageType::Simple) return;
    const Rect area = GetNode()->LocalRect();
    // The second axis works on the result of the first, so a Quarter turns 4 vertices into 8 and
    // then 16.
    for (int axis : {0, 1}) {
        if (!Mirrors(axis)) continue;
        const size_t count = mesh.vertices.size();
        // Growing before the loop keeps the references taken in it valid.
        mesh.vertices.resize(count * 2);
        for (size_t index = 0; index < count; ++index) {
            UIVertex& half = mesh.vertices[index];
            // Squeezes the picture into the lower half of the area, then reflects it about the
            // centre: from 0 to 100, a vertex at 80 moves to 40 and its copy to 60.
            half.position[axis] = (half.position[axis] + area.min[axis]) / 2;
            UIVertex& copy = mesh.vertices[count + index] = half;
            copy.position[axis] = 2 * area.Center()[axis] - half.position[axis];
        }
    }
}

void Mirror::Bind(Binder& binder) {
    MeshEffect::Bind(binder);
    binder.Field("mirrorType", m_MirrorType);
}

}  // namespace Tarvok

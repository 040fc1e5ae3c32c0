#include "game/common/widgets/MeshEffects.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

constexpr size_t kQuadVertices = 4;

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
    if (!text) return Log::Error("Missing Text component");

    const std::vector<TextLayout::Character>& characters = text->Layout().characters;
    float shift = 0;
    for (size_t index = 0; index < std::min(characters.size(), mesh.vertices.size() / kQuadVertices); ++index) {
        for (size_t corner = 0; corner < kQuadVertices; ++corner)
            mesh.vertices[index * kQuadVertices + corner].position.x += shift;
        shift = characters[index].code == U'\n' ? 0 : shift + _textSpacing;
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
        const float along = extent > 0 ? (coordinate(vertex) - coordinate(lowest)) / extent : 0;
        vertex.color = Blended(vertex.color, EffectGradient.Evaluate(along - Offset));
    }
}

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
    for (int axis : {0, 1}) {
        if (!Mirrors(axis)) continue;
        const size_t count = mesh.vertices.size();
        mesh.vertices.resize(count * 2);
        for (size_t index = 0; index < count; ++index) {
            UIVertex& half = mesh.vertices[index];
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

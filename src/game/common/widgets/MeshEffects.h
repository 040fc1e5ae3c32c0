#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/Graphic.h"

namespace Tarvok {

// Adds room between the letters of the text on its node. Each written line keeps its first letter in place.
class TextSpacing final : public MeshEffect {
public:
    float textSpacing() const { return _textSpacing; }
    void SetTextSpacing(float spacing);

    void ModifyMesh(UIMesh& mesh) override;
    void Bind(Binder& binder) override;

private:
    float _textSpacing = 1;
};

// Lays a colour gradient over the graphic on its node, from left to right or from bottom to top.
class Gradient final : public MeshEffect {
public:
    enum class GradientType { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    // These show when the mesh is next built.
    GradientType GradientGradientType = GradientType::Horizontal;
    Blend BlendMode = Blend::Multiply;
    float Offset = 0;
    ColorGradient EffectGradient{{{0, {0, 0, 0, 1}}, {1, kWhite}}};

    void ModifyMesh(UIMesh& mesh) override;
    void Bind(Binder& binder) override;

private:
    Color Blended(Color own, Color laid) const;
};

constexpr std::string_view EnumNames(Gradient::GradientType) {
    return "Horizontal, Vertical";
}
constexpr std::string_view EnumNames(Gradient::Blend) {
    return "Override, Add, Multiply";
}

TARVOK_ENUM(MirrorType, Horizontal, Vertical, Quarter)

// Draws the left half, the lower half or the lower left quarter of a picture as the symmetric whole.
// A sliced or filled image is left as it is.
class Mirror final : public MeshEffect {
public:
    MirrorType mirrorType() const { return m_MirrorType; }
    void SetMirrorType(MirrorType type);
    // Sizes the node for the whole picture.
    void SetNativeSize();

    void ModifyMesh(UIMesh& mesh) override;
    void Bind(Binder& binder) override;

private:
    bool Mirrors(int axis) const { return m_MirrorType != (axis == 0 ? MirrorType::Vertical : MirrorType::Horizontal); }

    MirrorType m_MirrorType = MirrorType::Horizontal;
};

}  // namespace Tarvok

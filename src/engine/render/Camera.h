#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

namespace Tarvok {

class RenderTexture;

// Depth keeps the picture of the cameras before it and draws over it.
TARVOK_ENUM(CameraClear, Color, Depth)

// Looks along its node's +z and draws the renderers on the layers of its mask, to the screen or to a texture.
// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the distance ahead.
class Camera final : public Component {
public:
    // The live camera whose node is tagged "MainCamera", or null.
    static Camera* Main();
    // The live cameras, lowest depth first.
    static std::vector<Camera*> All();
    // The last live camera that draws this layer, or null.
    static Camera* Showing(Layer layer);

    bool orthographic = false;
    float fieldOfView = 60;      // from bottom to top
    float leastFieldAcross = 0;  // on a picture too narrow to show this much, the field of view grows...
    float mostFieldOfView = 90;  // ...but no further than this
    float orthographicSize = 5;  // half the height that it sees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    LayerMask cullingMask;
    CameraClear clear = CameraClear::Color;
    Color backgroundColor{0, 0, 0, 0};
    std::shared_ptr<RenderTexture> targetTexture;

    // Of the screen or the target texture.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Whether any of a sphere is in view.
    bool Sees(Vec3 center, float radius) const;

    void Bind(Binder& binder) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    float FittedFieldOfView() const;
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace Tarvok

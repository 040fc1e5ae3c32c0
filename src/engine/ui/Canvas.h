#pragma once

#include "engine/render/Renderer.h"

namespace Tarvok {

class Camera;
class Graphic;

// Draws the graphics on and under its node, in the order of the tree. See CanvasScaler for its units.
class Canvas final : public Renderer {
public:
    // Under another canvas, it is drawn at its own sorting order instead of as a part of that one.
    bool OverrideSorting = false;

    // The outermost canvas above it, or itself.
    const Canvas* Root() const;
    bool SortsItself() const { return OverrideSorting || Root() == this; }
    // The root canvas's camera, if it has one.
    Camera* WorldCamera() const;
    // Of those that it draws, the topmost that takes a press at this point.
    Graphic* HitTest(Vec2 point) const;

    void Draw(Batcher& batcher) override;
    void Bind(Binder& binder) override;

private:
    void OnEnable() override;

    Ref<Camera> m_camera;
};

}  // namespace Tarvok

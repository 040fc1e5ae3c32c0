#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

namespace Tarvok {

struct Material;

// A band that faces the camera. Width, colour and the texture's u run from 0 at its start to 1 at its end.
class RibbonRenderer : public Renderer {
public:
    std::shared_ptr<Material> material;
    float widthMultiplier = 1;  // in world units, whatever the node's scale
    Curve width = Curve::Constant(1);
    ColorGradient color;

    void Bind(Binder& binder) override;

protected:
    void DrawThrough(std::span<const Vec3> points, Batcher& batcher) const;
};

// A band through given points of the world.
class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vec3> positions;

    void Draw(Batcher& batcher) override;
    void Bind(Binder& binder) override;
};

// A band that starts at its node and runs back along the way the node came. Switching it off clears it.
class TrailRenderer final : public RibbonRenderer {
public:
    float time = 0.3f;  // how long a place stays in the trail
    float minVertexDistance = 0.05f;

    void Clear() { m_marks.clear(); }

    void Draw(Batcher& batcher) override;
    void Bind(Binder& binder) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void Awake() override;
    void OnDisable() override;
    void Follow();

    std::deque<Mark> m_marks;  // the newest first
};

}  // namespace Tarvok

#pragma once

#include "engine/ui/Graphic.h"

namespace Tarvok {

// A veil over the screen with one round hole in it.
class Spotlight final : public Graphic {
public:
    // In the node's own space.
    void SetHole(Vec2 center, float radius);
    Vec2 Center() const { return m_center; }
    float Radius() const { return m_radius; }

private:
    void OnPopulateMesh(UIMesh& mesh) override;

    Vec2 m_center{0};
    float m_radius = 0;
};

}  // namespace Tarvok

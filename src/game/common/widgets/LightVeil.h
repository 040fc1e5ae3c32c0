#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Tarvok {

// A veil over its rectangle with a soft light at the rectangle of each of its children that is switched on: clear in
// the middle, with round corners, it fades into the veil towards its edge. Lights that overlap make one.
class LightVeil final : public Graphic {
public:
    // How much of its colour the veil shows at a point of its own space: 0 in a light, 1 away from every light.
    float Strength(Vec2 point) const;

    void Update() override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    std::vector<Rect> Lights() const;

    std::vector<Rect> m_lights;
};

}  // namespace Tarvok

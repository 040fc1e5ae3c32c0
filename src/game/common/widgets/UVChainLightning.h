#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

class LineRenderer;

// Makes the line on its node a bolt between two nodes, with fresh kinks in every frame.
class UVChainLightning final : public Component {
public:
    float displacement = 15;  // the reach of the largest kink; each level of smaller ones has half
    float detail = 1;         // no kink is smaller than this
    float yOffset = 0;
    Ref<Node> start;
    Ref<Node> target;

    void Bind(Binder& binder) override;

private:
    void Awake() override;
    void Update() override;
    void Collect(Vec3 from, Vec3 to, float reach, std::vector<Vec3>& points) const;

    Ref<LineRenderer> _lineRender;
};

}  // namespace Tarvok

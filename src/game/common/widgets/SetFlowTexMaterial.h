#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Tarvok {

class Image;

// Sweeps a band of light over the image on its node, each time it is switched on.
class SetFlowTexMaterial final : public Component {
public:
    Shader shader = Shader::FlowLight;
    Color color{1, 0.92f, 0.016f, 1};
    float power = 0.55f;
    float speed = 5;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    float length = 0.1f;
    float skewRadio = 0.2f;
    float moveTime = 0;  // how long a sweep lasts

    void Bind(Binder& binder) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Sweep();
    void WriteValues(float nowTime);

    // Where the sprite lies in its texture.
    float widthRate = 1;
    float heightRate = 1;
    float xOffsetRate = 0;
    float yOffsetRate = 0;
    Ref<Image> image;
    std::shared_ptr<Material> imageMat;
};

}  // namespace Tarvok

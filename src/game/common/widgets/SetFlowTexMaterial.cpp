/*
 * Runs a timed material over an image. Awake makes the material and notes where the sprite lies in
 * its texture, OnEnable starts Sweep, and Sweep writes the values anew each frame until moveTime
 * has passed. Without an image, nothing runs.
 */
#include "game/common/widgets/SetFlowTexMaterial.h"

#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace Tarvok {
namespace {

constexpr float kLongestGap = 0.5f;

}  // namespace

TARVOK_COMPONENT(SetFlowTexMaterial)

void SetFlowTexMaterial::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, shader, color, power, speed, largeWidth, littleWidth, length, skewRadio, moveTime);
}

void SetFlowTexMaterial::Awake() {
    image = GetComponent<Image>();
    if (!image) return;
    imageMat = Material::Create(shader);
    image->SetMaterial(nullptr);
    // With no sprite the rates keep their defaults, which span the whole texture.
    if (const Sprite* sprite = image->ShownSprite()) {
        widthRate = sprite->uv.Width();
        heightRate = sprite->uv.Height();
        xOffsetRate = sprite->uv.min.x;
        yOffsetRate = sprite->uv.min.y;
    }
}

void SetFlowTexMaterial::OnEnable() {
    if (image) StartRoutine(Sweep());
}

void SetFlowTexMaterial::OnDisable() {
    // A stopped sweep never reaches its own last line, so the material is taken off here.
    StopAllRoutines();
    if (image) image->SetMaterial(nullptr);
}

Routine SetFlowTexMaterial::Sweep() {
    image->SetMaterial(imageMat);
    for (float nowTime = 0; nowTime < moveTime;) {
        // Time advances before it is written, so the last value may pass moveTime: at 0.4 a frame,
        // a sweep of 1 writes 0.4, 0.8 and 1.2.
        nowTime += Clock::DeltaTime();
        WriteValues(nowTime);
        co_await NextFrame();
    }
    image->SetMaterial(nullptr);
}

void SetFlowTexMaterial::WriteValues(float nowTime) {
    // The limits are written back to the fields themselves.
    skewRadio = Clamp01(skewRadio);
    length = std::clamp(length, 0.0f, kLongestGap);
    imageMat->SetColor("_FlowlightColor", color);
    imageMat->SetFloat("_Power", power);
    imageMat->SetFloat("_MoveSpeed", speed);
    imageMat->SetFloat("_LargeWidth", largeWidth);
    imageMat->SetFloat("_LittleWidth", littleWidth);
    imageMat->SetFloat("_SkewRadio", skewRadio);
    imageMat->SetFloat("_Lengthlitandlar", length);
    imageMat->SetFloat("_MoveTime", nowTime);
    imageMat->SetFloat("_WidthRate", widthRate);
    imageMat->SetFloat("_HeightRate", heightRate);
    imageMat->SetFloat("_XOffset", xOffsetRate);
    imageMat->SetFloat("_YOffset", yOffsetRate);
}

}  // namespace Tarvok

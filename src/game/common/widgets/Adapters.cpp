/*
 * Two components that adjust to the screen or phone once, in Awake, and do not follow later
 * changes; CanvasControll is only registered.
 */
#include "game/common/widgets/Adapters.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace Tarvok {

TARVOK_COMPONENT(AspectRatioAdapter)
TARVOK_COMPONENT(DeviceAdapter)
TARVOK_COMPONENT(CanvasControll)

void AspectRatioAdapter::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, prefOrthographicSize, prefWidth, prefHeight);
}

void AspectRatioAdapter::Awake() {
    // A 1080 by 2400 screen has a ratio of 2.22 against the design's 1.78, so the size grows by
    // 1.25 from 960 to 1200. Wider screens keep the preferred size.
    const float prefAspectRatio = prefHeight / prefWidth;
    const float aspectRatio = Screen::Size().y / Screen::Size().x;
    const Canvas* canvas = GetComponent<Canvas>();
    if (Camera* camera = canvas ? canvas->WorldCamera() : nullptr)
        camera->orthographicSize = prefOrthographicSize * std::max(1.0f, aspectRatio / prefAspectRatio);
    Remove();
}

void DeviceAdapter::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, scale, mModels);
}

void DeviceAdapter::Awake() {
    // The model must match an entry exactly. The factor multiplies the scale the node already has.
    if (std::ranges::find(mModels, Device::Model()) == mModels.end()) return;
    GetNode()->SetLocalScale(GetNode()->LocalScale() * scale);
}

}  // namespace Tarvok

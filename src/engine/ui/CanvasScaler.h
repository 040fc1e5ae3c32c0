#pragma once

#include "engine/ui/Layout.h"

namespace Tarvok {

// Sizes the root canvas on its node, and that canvas's camera, for the screen.
//
// One canvas unit is one world unit, and kCentre is always the middle of the screen. The canvas is 1080 wide, and 1920
// high unless the screen is taller than that shape: then it grows equally below y = 0 and above y = 1920.
// Screen points are pixels from the bottom left corner, so
//     canvas point = kCentre + (screen point - screen size / 2) / PixelsPerUnit()
class CanvasScaler final : public LayoutController {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    static constexpr Vec2 kCentre{540, 960};

    static float PixelsPerUnit();
    static Vec2 CanvasSize();
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

private:
    void OnEnable() override;
    void Arrange(int axis) override;
};

}  // namespace Tarvok

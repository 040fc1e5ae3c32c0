/*
 * Fits the root canvas and its camera to the screen and converts points between screen pixels and
 * canvas units. The scale comes from the screen's width alone: 540 by 1170 pixels give 0.5 pixels
 * per unit and a canvas of 1080 by 2340.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace Tarvok {

TARVOK_COMPONENT(CanvasScaler)

float CanvasScaler::PixelsPerUnit() {
    return Screen::Size().x / kReferenceSize.x;
}

Vec2 CanvasScaler::CanvasSize() {
    return {kReferenceSize.x, Screen::Size().y / PixelsPerUnit()};
}

Vec2 CanvasScaler::ScreenToCanvas(Vec2 screenPoint) {
    return kCentre + (screenPoint - Screen::Size() / 2.0f) / PixelsPerUnit();
}

Vec2 CanvasScaler::CanvasToScreen(Vec2 canvasPoint) {
    return (canvasPoint - kCentre) * PixelsPerUnit() + Screen::Size() / 2.0f;
}

void CanvasScaler::OnEnable() {
    LayoutController::OnEnable();
    Arrange(0);
}

void CanvasScaler::Arrange(int /*axis*/) {
    Node& node = *GetNode();
    node.SetSize(CanvasSize());
    // The node's depth is kept, and a node already in place is not moved again.
    if (Vec2(node.Position()) != kCentre) node.SetPosition({kCentre, node.Position().z});
    const auto* canvas = GetComponent<Canvas>();
    // An orthographic size counts from the middle of the view to its top, hence half the height.
    if (Camera* camera = canvas ? canvas->WorldCamera() : nullptr) camera->orthographicSize = CanvasSize().y / 2;
}

}  // namespace Tarvok

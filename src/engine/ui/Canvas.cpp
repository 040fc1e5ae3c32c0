/*
 * Paints the graphics under a canvas and finds the one under a press, by walking the node tree
 * with a CanvasState. The state is passed by value, so what a node adds reaches its descendants
 * and not its siblings. Painting takes a node before its children and hit testing goes the other
 * way round, so that the topmost graphic is hit first. A canvas that does not sort itself is left
 * to the one above it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"

namespace Tarvok {
namespace {

constexpr float kFaintestAlpha = 1.0f / 255;

// A node whose own canvas is off is left out with everything under it; one whose canvas overrides
// sorting is left out because that canvas draws itself.
bool BelongsToParentCanvas(const Node& node) {
    if (!node.IsActive()) return false;
    for (const auto& held : node.Components()) {
        const Component& component = *held;
        if (typeid(component) == typeid(Canvas))
            return component.IsLive() && !static_cast<const Canvas&>(component).OverrideSorting;
    }
    return true;
}

Graphic* LiveGraphic(const Node& node) {
    Graphic* graphic = node.GetComponent<Graphic>();
    return graphic && graphic->IsLive() ? graphic : nullptr;
}

void PaintTree(const Node& node, CanvasState state, CanvasPainter& painter) {
    state.Enter(node);
    if (state.alpha < kFaintestAlpha) return;
    painter.SetState(state);
    if (state.clip && !painter.Shows(*state.clip)) return;

    // A colour alpha of 0.05 under a state of 0.05 makes 0.0025, below 1/255, and is skipped; the
    // children are still visited.
    if (Graphic* graphic = LiveGraphic(node); graphic && graphic->GetColor().a * state.alpha >= kFaintestAlpha)
        Guarded([&] { graphic->Paint(painter); });
    for (int index = 0; index < node.ChildCount(); ++index)
        if (const Node& child = *node.Child(index); BelongsToParentCanvas(child)) PaintTree(child, state, painter);
}

Graphic* HitTree(const Node& node, CanvasState state, Vec2 point) {
    state.Enter(node);
    if (!state.takesPresses || (state.clip && !state.clip->Contains(point))) return nullptr;

    // Topmost first. Reverse iterators rather than a reversed view, which clang-tidy's clang 14 cannot read.
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Graphic* hit = BelongsToParentCanvas(**child) ? HitTree(**child, state, point) : nullptr) return hit;
    Graphic* graphic = LiveGraphic(node);
    return graphic && graphic->RaycastTarget && graphic->Covers(point) ? graphic : nullptr;
}

}  // namespace

TARVOK_COMPONENT(Canvas)

const Canvas* Canvas::Root() const {
    // Starts at the parent, so that a canvas does not find itself.
    const Node* parent = GetNode()->Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : this;
}

Camera* Canvas::WorldCamera() const {
    return Root()->m_camera;
}

Graphic* Canvas::HitTest(Vec2 point) const {
    return SortsItself() ? HitTree(*GetNode(), CanvasState::At(GetNode()->Parent()), point) : nullptr;
}

void Canvas::Draw(Batcher& batcher) {
    if (!SortsItself()) return;
    CanvasPainter painter(batcher);
    // The state is taken at the parent because PaintTree enters this node itself.
    PaintTree(*GetNode(), CanvasState::At(GetNode()->Parent()), painter);
}

void Canvas::Bind(Binder& binder) {
    Renderer::Bind(binder);
    binder.Field("overrideSorting", OverrideSorting);
    binder.Field("camera", m_camera);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    EventSystem::Current();
}

}  // namespace Tarvok

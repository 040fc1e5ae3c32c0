/*
 * Carries a node's mesh from its own space into the world and hands the quads that can be seen to
 * the batcher. A caller sets a CanvasState, gathered from the node and its ancestors, and then
 * paints; the state holds until the next one replaces it. The view is read from the camera once,
 * in the constructor, so a painter does not follow a camera that moves afterwards.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarvok {
namespace {

struct OpaqueLook {
    Material material{.blend = Blend::Opaque};
};

// Where the two do not meet, the maximum is raised to the minimum, so the result has no size on
// that axis instead of a negative one.
Rect Intersection(const Rect& first, const Rect& second) {
    const Vec2 min = glm::max(first.min, second.min);
    return {min, glm::max(min, glm::min(first.max, second.max))};
}

// What lies under a fading fill has to fade sooner, or it would show through and darken the letters.
Color UnderFill(Color color, float ownAlpha, float groupAlpha) {
    // With a vertex alpha of 0.5 in a group of alpha 1 the cover is 0.5, and the colour's alpha is
    // multiplied by 0.5 * 0.25 = 0.125. Paint still gives the group's alpha to the batcher on top
    // of this.
    const float cover = ownAlpha * groupAlpha;
    return {Vec3(color), color.a * ownAlpha * cover * cover};
}

Rect ViewOf(const Camera& camera) {
    constexpr float kBoundless = 1e9f;
    // The orthographic size is half the height of the view. Any other camera gets bounds so wide
    // that only masks cull.
    const Vec2 reach = camera.orthographic ? Vec2(camera.Aspect(), 1) * camera.orthographicSize : Vec2(kBoundless);
    const Vec2 centre = camera.GetNode()->Position();
    return {centre - reach, centre + reach};
}

}  // namespace

CanvasState CanvasState::At(const Node* node) {
    if (!node) return {};
    CanvasState state = At(node->Parent());
    state.Enter(*node);
    return state;
}

void CanvasState::Enter(const Node& node) {
    for (const auto& held : node.Components()) {
        const Component& component = *held;
        if (!component.IsLive()) continue;
        // The types are compared exactly, so a class derived from CanvasGroup or Mask would have
        // no effect here.
        if (typeid(component) == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            alpha *= group.Alpha();
            takesPresses = takesPresses && group.BlocksRaycasts;
        } else if (typeid(component) == typeid(Mask)) {
            clip = clip ? Intersection(*clip, node.WorldRect()) : node.WorldRect();
        }
    }
}

CanvasPainter::CanvasPainter(Batcher& batcher)
    : m_batcher(batcher), m_view(ViewOf(batcher.GetCamera())), m_visible(m_view) {}

void CanvasPainter::SetState(const CanvasState& state) {
    m_state = state;
    m_visible = state.clip ? Intersection(m_view, *state.clip) : m_view;
}

bool CanvasPainter::Shows(const Rect& area) const {
    // An area that only touches the visible part, or has no size itself, does not show.
    const Vec2 overlap = Intersection(area, m_visible).Size();
    return overlap.x > 0 && overlap.y > 0;
}

void CanvasPainter::Paint(const Node& node, const UIMesh& mesh, const PaintPass& pass) {
    const Mat4& world = node.WorldMatrix();
    const Vec3 right = world[0];
    const Vec3 up = world[1];
    // The pass's offset is added after the node's axes are applied, so turning or scaling the node
    // leaves a shadow's direction and distance alone.
    const Vec3 origin = Vec3(world[3]) + Vec3(pass.offset, 0);

    m_vertices.clear();
    for (size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const UIVertex& vertex : std::span(mesh.vertices).subspan(first, 4)) {
            const Vec3 position = origin + right * vertex.position.x + up * vertex.position.y;
            const Color color = pass.color ? UnderFill(*pass.color, vertex.color.a, m_state.alpha) : vertex.color;
            m_vertices.push_back({position, vertex.uv + pass.uvOffset, color});
            bounds = {glm::min(bounds.min, Vec2(position)), glm::max(bounds.max, Vec2(position))};
        }
        // The quad is judged by its bounds in the world once all four corners are known, and taken
        // back if they miss the visible part. One that is partly visible stays whole, and the clip
        // goes along to the batcher.
        if (!Shows(bounds)) m_vertices.resize(m_vertices.size() - 4);
    }
    if (m_vertices.empty()) return;

    // A group that fades needs blending even if the graphic itself is opaque, and a material of
    // the pass's own is not replaced.
    const bool unblended = pass.opaque && !pass.material && m_state.alpha == 1;
    const Material* material = unblended ? &Run::Get<OpaqueLook>().material : pass.material;
    m_batcher.AddQuads({pass.texture, material, m_state.clip}, m_vertices, {1, 1, 1, m_state.alpha});
}

}  // namespace Tarvok

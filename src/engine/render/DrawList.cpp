/*
 * Gathers what one camera draws and puts it in drawing order. The DrawList constructor picks the
 * renderers whose layer is in the camera's mask and that the filter takes, lets them draw into a
 * Batcher tied to this list, and then sorts the opaque mesh calls. Frustum turns the camera's
 * matrix into six planes for sphere tests.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Tarvok {

Frustum::Frustum(const Mat4& viewProjection) {
    // glm indexes columns, and the planes are sums and differences of rows, hence the transpose.
    // Dividing by the normal's length makes the dot product in Touches a distance in world units,
    // comparable with a radius.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        m_planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool Frustum::Touches(Vec3 center, float radius) const {
    // A centre 2 outside a plane passes with radius 3, since -2 >= -3. Near a corner a sphere that
    // is wholly outside can pass too.
    return std::ranges::all_of(m_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

DrawList::DrawList(const Camera& camera, const std::function<bool(const Renderer&)>& asked)
    : camera(&camera),
      view(camera.ViewMatrix()),
      viewProjection(camera.ProjectionMatrix() * view),
      frustum(viewProjection),
      pixelSize(camera.PixelSize()) {
    std::vector<Renderer*> seen;
    for (Renderer* renderer : Renderer::All())
        if (camera.cullingMask.Contains(renderer->GetNode()->GetLayer()) && (!asked || asked(*renderer)))
            seen.push_back(renderer);
    const auto others = std::partition(seen.begin(), seen.end(), std::mem_fn(&Renderer::IsOpaque));
    std::stable_sort(others, seen.end(), Renderer::DrawsBefore);

    Batcher batcher(camera, *this);
    for (Renderer* renderer : seen) Guarded([&] { renderer->Draw(batcher); });
    renderers.assign(seen.begin(), seen.end());

    // Instances are sorted first, because the calls are then ordered by their front instance,
    // which has to be the nearest by then.
    for (MeshCall& call : opaque) std::ranges::sort(call.instances, {}, &Instance::distance);
    std::ranges::sort(opaque, {}, [](const MeshCall& call) { return call.instances.front().distance; });
}

bool DrawList::HasMeshes() const {
    return !opaque.empty() ||
           std::ranges::any_of(ordered, [](const auto& call) { return std::holds_alternative<MeshCall>(call); });
}

Vec2 DrawList::Project(Vec3 world) const {
    // After the division by w the target spans -1 to 1, so -1 becomes 0 and 1 stays 1.
    const Vec4 clip = viewProjection * Vec4(world, 1);
    return Vec2(clip) / clip.w * 0.5f + 0.5f;
}

}  // namespace Tarvok

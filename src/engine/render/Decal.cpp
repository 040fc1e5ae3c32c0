#include "engine/render/Decal.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace Tarvok {
namespace {

using Polygon = std::vector<Vec3>;

// In world units: enough to win the depth test against the surface, too little to see.
constexpr float kLift = 0.004f;
// A face steeper than this would show the picture smeared.
constexpr float kLeastFacing = 0.3f;

// What is left of a convex polygon on the inner side of one face of the unit cube.
Polygon Cut(const Polygon& polygon, int axis, float sign) {
    Polygon kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec3 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
        const float fromInside = 0.5f - sign * from[axis], toInside = 0.5f - sign * to[axis];
        if (fromInside >= 0) kept.push_back(from);
        if (fromInside * toInside < 0) kept.push_back(Lerp(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

void Imprint(Mesh& print, const Mesh& surface, const Mat4& surfaceToCube) {
    for (size_t triangle = 0; triangle < surface.indices.size(); triangle += 3) {
        Polygon polygon;
        for (int corner : {0, 1, 2})
            polygon.push_back(surfaceToCube * Vec4(surface.positions[surface.indices[triangle + corner]], 1));
        const Vec3 normal = glm::cross(polygon[1] - polygon[0], polygon[2] - polygon[0]);
        if (normal.y <= kLeastFacing * glm::length(normal)) continue;
        for (int face = 0; face < 6; ++face) polygon = Cut(polygon, face / 2, face % 2 == 0 ? 1 : -1);

        const uint32_t first = print.positions.size();
        for (const Vec3& point : polygon) print.AddVertex(point, kUp, Vec2(point.x, point.z) + 0.5f);
        for (uint32_t corner = 2; corner < polygon.size(); ++corner)
            print.indices.insert(print.indices.end(), {first, first + corner - 1, first + corner});
    }
}

}  // namespace

Node* ProjectDecal(const Template& decal, Node* receiver, Vec3 point, Vec3 normal) {
    normal = glm::normalize(normal);
    Node* root = decal.InstantiateInactive(receiver);
    const Quat rotation = Quat(kUp, normal) * root->LocalRotation();
    const Mat4 cube = glm::scale(glm::translate(Mat4(1), point) * glm::mat4_cast(rotation), root->LocalScale());
    root->SetLayer(receiver->GetLayer());
    root->SetPosition(point);
    root->SetRotation(rotation);

    Mesh print;
    if (const auto* surface = receiver->GetComponentInChildren<MeshRenderer>(Search::ActiveOnly);
        surface && surface->mesh)
        Imprint(print, *surface->mesh, glm::inverse(cube) * surface->GetNode()->WorldMatrix());

    // The print was cut in the world, so no scale of the receiver stretches it.
    Node* plane = root->Require("PROC_PLANE");
    auto* renderer = plane->GetOrAddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>();
    renderer->mesh->Append(print, glm::translate(glm::inverse(plane->WorldMatrix()), normal * kLift) * cube);
    renderer->OwnMaterial();
    root->SetActive(true);
    return root;
}

}  // namespace Tarvok

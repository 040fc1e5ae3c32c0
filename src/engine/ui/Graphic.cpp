/*
 * Builds a graphic's mesh, keeps it until it is out of date, and tells whether a point lands on
 * the graphic. GetMesh lets OnPopulateMesh fill the mesh and then the live effects on the same
 * node change it, and Paint hands the result to the painter.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasPainter.h"

namespace Tarvok {

void UIMesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    vertices.push_back({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color});
    vertices.push_back({area.max, uv.max, color});
    vertices.push_back({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    vertices.push_back({area.min, uv.min, color});
}

void Graphic::SetColor(Color color) {
    if (std::exchange(m_color, color) != color) SetVerticesDirty();
}

const UIMesh& Graphic::GetMesh() {
    // The rectangle is compared here, so a resized node gets a new mesh without anyone marking it
    // dirty.
    if (!m_dirty && m_meshRect == GetNode()->LocalRect()) return m_mesh;
    m_meshRect = GetNode()->LocalRect();
    m_mesh.vertices.clear();
    OnPopulateMesh(m_mesh);
    for (const auto& component : GetNode()->Components())
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsLive())
            effect->ModifyMesh(m_mesh);
    // Cleared after the effects have run, so marking the graphic dirty during the build does not
    // cause another.
    m_dirty = false;
    return m_mesh;
}

bool Graphic::Covers(Vec2 point) const {
    const Mat4& world = GetNode()->WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // A node scaled to nothing has no inverse and covers no point.
    if (glm::determinant(axes) == 0) return false;
    const Rect area = GetNode()->LocalRect();
    // The point is taken into the node's own space, so turned nodes are tested exactly and the
    // reach scales with the node.
    return Rect{area.min - m_reach, area.max + m_reach}.Contains(glm::inverse(axes) * (point - Vec2(world[3])));
}

void Graphic::Paint(CanvasPainter& painter) {
    const UIMesh& mesh = GetMesh();
    // A colour that is not fully solid needs blending, whatever the template says of the texture.
    painter.Paint(*GetNode(), mesh, {MainTexture(), m_material.get(), m_opaque && m_color.a == 1});
}

void Graphic::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("color", m_color);
    binder.Field("material", m_material);
    binder.Field("raycast", RaycastTarget);
    binder.Field("reach", m_reach);
    binder.Field("opaque", m_opaque);
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetNode()->LocalRect(), {Vec2(0), Vec2(1)}, m_color);
}

void MeshEffect::SetVerticesDirty() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace Tarvok

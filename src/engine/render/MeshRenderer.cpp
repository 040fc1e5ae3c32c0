/*
 * Hands a mesh, its material and a colour to the Batcher at the node's world matrix. The colour
 * travels apart from the material, so tinting one renderer needs no copy of a shared material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(MeshRenderer)

Color MeshRenderer::GetColor() const {
    return color.value_or(material ? material->color : kWhite);
}

Material& MeshRenderer::OwnMaterial() {
    // The weak pointer remembers which copy was made here. Repeated calls return that copy, but
    // once `material` is set to another one they no longer match and the next call copies again.
    if (!material || m_ownMaterial.lock() != material) {
        material = material ? std::make_shared<Material>(*material) : Material::Create(Shader::Lit);
        m_ownMaterial = material;
    }
    return *material;
}

bool MeshRenderer::IsVisible() const {
    // The mesh is tested first because its bounds are needed below.
    if (!IsLive() || !mesh) return false;
    const Mesh::Sphere bounds = mesh->Bounds(GetNode()->WorldMatrix());
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->cullingMask.Contains(GetNode()->GetLayer()) && camera->Sees(bounds.center, bounds.radius);
    });
}

bool MeshRenderer::IsOpaque() const {
    // Without a material Draw adds nothing, so the answer then only decides where DrawList sorts
    // the renderer.
    return !material || material->IsOpaqueOnMesh();
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (mesh && material) batcher.AddMesh(*mesh, *material, GetNode()->WorldMatrix(), GetColor());
}

void MeshRenderer::Bind(Binder& binder) {
    Renderer::Bind(binder);
    TARVOK_BIND(binder, mesh, material, color);
}

}  // namespace Tarvok

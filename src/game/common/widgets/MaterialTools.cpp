/*
 * Swaps the materials of renderers in bulk. ResetPrafebs walks the particle systems and trails
 * under each listed node and lets Replace look up a material of the same name; ConvertGradientMat
 * puts one shared material on each mesh renderer it is given.
 */
#include "game/common/widgets/MaterialTools.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "game/common/GMDebug.h"

namespace Tarvok {

TARVOK_COMPONENT(ResetPrafebMaterial)
TARVOK_COMPONENT(ShaderHelper)

void ResetPrafebMaterial::ResetPrafebs() {
    // The children are stored in the list, so a later call works on these same nodes.
    if (Prafebs.empty()) Prafebs.assign(GetNode()->Children().begin(), GetNode()->Children().end());
    for (const Ref<Node>& prafeb : Prafebs) {
        // Gathered with &= rather than &&, so Replace still runs for the renderers after a miss.
        bool complete = true;
        for (ParticleSystem* particles : prafeb->GetComponentsInChildren<ParticleSystem>())
            complete &= Replace(particles->material, *prafeb, *particles);
        for (TrailRenderer* trail : prafeb->GetComponentsInChildren<TrailRenderer>())
            complete &= Replace(trail->material, *prafeb, *trail);
        if (complete) GMDebug::Log("Finish{}", prafeb->Name());
    }
}

bool ResetPrafebMaterial::Replace(std::shared_ptr<Material>& material, const Node& prafeb,
                                  const Component& renderer) const {
    // A renderer without a material has nothing to replace and counts as done.
    if (!material) return true;
    const auto found = std::ranges::find(MaterialList, material->name, &Material::name);
    if (found == MaterialList.end()) {
        GMDebug::LogWarning("{}:{}:{}", prafeb.Name(), renderer.GetNode()->Name(), material->name);
        return false;
    }
    material = *found;
    return true;
}

void ResetPrafebMaterial::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, MaterialList, Prafebs);
    TARVOK_HANDLER(binder, ResetPrafebs);
}

void ShaderHelper::ConvertGradientMat(std::span<Node* const> nodes) {
    if (!SpriteDefaultMat) return;
    for (const Node* node : nodes) {
        MeshRenderer* renderer = node->GetComponent<MeshRenderer>();
        if (!renderer) {
            GMDebug::LogError("{0}身上没有挂在MeshRenderer组件", node->Name());
            continue;
        }
        // The texture must be read before the next line lets go of the renderer's own material.
        SpriteDefaultMat->texture = renderer->material ? renderer->material->texture : nullptr;
        renderer->material = SpriteDefaultMat;
    }
}

void ShaderHelper::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, SpriteDefaultMat);
}

}  // namespace Tarvok

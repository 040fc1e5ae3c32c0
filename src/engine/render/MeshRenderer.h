#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"

namespace Tarvok {

struct Material;
struct Mesh;

// Shows a mesh at its node. Those that share a mesh and a material are drawn in one call, whatever their colours.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::optional<Color> color;  // in place of the material's "_Color", for this renderer alone

    // The colour it is drawn in.
    Color GetColor() const;
    // Swaps the material for a copy, once, so that changes to it show on this renderer alone.
    Material& OwnMaterial();

    bool IsVisible() const override;
    bool IsOpaque() const override;
    void Draw(Batcher& batcher) override;
    void Bind(Binder& binder) override;

private:
    std::weak_ptr<Material> m_ownMaterial;
};

}  // namespace Tarvok

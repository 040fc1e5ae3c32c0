#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Tarvok {

// A designer's tool: gives particle systems and trails the listed materials in place of their namesakes.
class ResetPrafebMaterial final : public Component {
public:
    std::vector<std::shared_ptr<Material>> MaterialList;
    std::vector<Ref<Node>> Prafebs;  // the node's children when empty

    void ResetPrafebs();

    void Bind(Binder& binder) override;

private:
    // False, with a warning, when the list has no material of that name.
    bool Replace(std::shared_ptr<Material>& material, const Node& prafeb, const Component& renderer) const;
};

// A designer's tool: moves mesh renderers over to one shared material, which takes the texture of the last of them.
class ShaderHelper final : public Component {
public:
    std::shared_ptr<Material> SpriteDefaultMat;

    void ConvertGradientMat(std::span<Node* const> nodes);

    void Bind(Binder& binder) override;
};

}  // namespace Tarvok

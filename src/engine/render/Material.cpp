/*
 * Makes materials from a shader, a JSON file or a value in a template. Load always fills a new
 * material, while Named asks Assets for one by its path.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/render/Texture.h"

namespace Tarvok {

std::shared_ptr<Material> Material::Create(Shader shader) {
    return std::make_shared<Material>(Material{.shader = shader});
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const std::string text = Assets::ReadBytes(path);
    auto material = std::make_shared<Material>(Material{.name = std::filesystem::path(path).stem()});
    NamingThePlace(path, [&] { Read(Source{JsonValue::Parse(text), true}, *material); });
    return material;
}

std::shared_ptr<Material> Material::Named(const std::string& name) {
    return Assets::Get<Material>(Assets::PathOf("GResources/Materials", name, ".material"));
}

// "_Color" goes to the field and not the map, because the field is what MeshRenderer::GetColor
// reads.
void Material::SetColor(const std::string& property, Color value) {
    (property == "_Color" ? color : colors[property]) = value;
}

void Read(const Source& source, std::shared_ptr<Material>& material) {
    if (source.value.IsString()) {
        material = Material::Named(source.value.AsString());
        return;
    }
    // The pointer may hold a material that others share, so the fields go into a new one and not
    // into the one it points to.
    material = std::make_shared<Material>();
    Read(source, *material);
}

}  // namespace Tarvok

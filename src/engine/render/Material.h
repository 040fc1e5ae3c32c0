#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Tarvok {

class Texture;

// The first three are for images, particles, trails and lines, the others for meshes. See docs/drawing.md.
TARVOK_ENUM(Shader, Interface, Gray, FlowLight, Unlit, Lit, Glossy)
// Auto is Opaque for a mesh and Alpha for everything else.
TARVOK_ENUM(Blend, Auto, Opaque, Alpha, Additive)

// How a surface is drawn. One that came by name is shared by all who name it: copy it to change it for one user.
struct Material {
    std::string name;
    Shader shader = Shader::Interface;
    Blend blend = Blend::Auto;
    Color color = kWhite;              // the property "_Color"
    std::shared_ptr<Texture> texture;  // an image's own sprite takes its place
    bool doubleSided = false;          // of a mesh
    bool depthTest = true;             // off, nothing that is nearer hides it
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    TARVOK_FIELDS(name, shader, blend, color, texture, doubleSided, depthTest, floats, colors)

    static std::shared_ptr<Material> Create(Shader shader);
    static std::shared_ptr<Material> Load(const std::string& path);
    // By its name under Materials, such as "UI/gray_image_001m".
    static std::shared_ptr<Material> Named(const std::string& name);

    bool IsOpaqueOnMesh() const { return blend == Blend::Auto || blend == Blend::Opaque; }
    // A property that the shader does not know is kept and has no effect.
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    void SetColor(const std::string& property, Color value);
};

// In a template: a material's name, or its fields in place.
void Read(const Source& source, std::shared_ptr<Material>& material);

}  // namespace Tarvok

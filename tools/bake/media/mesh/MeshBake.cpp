#include "bake/media/mesh/MeshBake.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/Bake.h"
#include "bake/Yaml.h"
#include "bake/media/mesh/Solids.h"
#include "engine/core/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Tarvok {
namespace {

// Solids and further parts, painted and placed together.
struct Part {
    std::optional<Solids::Quad> quad;
    std::optional<Solids::Box> box;
    std::optional<Solids::Sphere> sphere;
    std::optional<Solids::Torus> torus;
    std::optional<Solids::Lathe> lathe;
    std::optional<Solids::Extrude> extrude;
    std::optional<Solids::Ring> ring;
    std::vector<Part> parts;
    Vec3 at{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    ColorGradient color;
    int around = 1;
    TARVOK_FIELDS(quad, box, sphere, torus, lathe, extrude, ring, parts, at, rotation, scale, color, around)
};

void PaintByHeight(Mesh& mesh, const ColorGradient& gradient) {
    const auto [lowest, highest] = std::ranges::minmax(mesh.positions, {}, [](Vec3 point) { return point.y; });
    const float height = std::max(highest.y - lowest.y, 1e-6f);
    for (size_t index = 0; index < mesh.positions.size(); ++index)
        mesh.colors[index] *= gradient.Evaluate((mesh.positions[index].y - lowest.y) / height);
}

std::shared_ptr<Mesh> Build(const Part& part) {
    Mesh one;
    const auto add = [&](const auto&... solids) { ((solids ? one.Append(*solids->Build(), Mat4(1)) : void()), ...); };
    add(part.quad, part.box, part.sphere, part.torus, part.lathe, part.extrude, part.ring);
    for (const Part& inner : part.parts) one.Append(*Build(inner), Mat4(1));
    if (one.indices.empty()) throw std::runtime_error("a part has no surface");
    PaintByHeight(one, part.color);

    const Mat4 place = glm::scale(glm::translate(Mat4(1), part.at) * glm::mat4_cast(Euler(part.rotation)), part.scale);
    auto all = std::make_shared<Mesh>();
    for (int copy = 0; copy < part.around; ++copy)
        all->Append(one, glm::mat4_cast(Euler({0, 360.0f * copy / part.around, 0})) * place);
    return all;
}

template <class T>
T ReadStrictly(const JsonValue& value) {
    T record;
    Read(Source{value, true}, record);
    return record;
}

JsonValue ValueOf(const std::string& yaml) {
    return JsonValue(WithoutPlaces(ParseYaml(yaml, "line")));
}

std::string MaterialFile(const std::string& yaml) {
    const JsonValue value = ValueOf(yaml);
    ReadStrictly<Material>(value);
    return value.ToText();
}

// These are quick, and make objects that belong to the main thread, so they are not jobs.
void Convert(Bake& bake, const char* sources, const Bake::Path& output, const char* extension,
             std::string (*convert)(const std::string& yaml)) {
    std::filesystem::remove_all(bake.Output(output));
    for (const Bake::Path& source : bake.Sources(sources, ".yaml")) {
        try {
            WriteFile(bake.Output(output / (bake.NameOf(source, sources) + extension)),
                      convert(ReadFile(source).value()));
        } catch (const std::exception& error) {
            bake.Fail(fmt::format("{}: {}", source.string(), error.what()));
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildMesh(const std::string& yaml) {
    return Build(ReadStrictly<Part>(ValueOf(yaml)));
}

void BakeMeshes(Bake& bake) {
    Convert(bake, "meshes", "Meshes", ".mesh", [](const std::string& yaml) { return BuildMesh(yaml)->ToBytes(); });
}

void BakeMaterials(Bake& bake) {
    Convert(bake, "materials", "GResources/Materials", ".material", MaterialFile);
}

}  // namespace Tarvok

/*
 * Turns YAML sources into mesh and material files. A mesh source becomes a tree whose parts are
 * built from the innermost out: a part gathers its inner parts and its own solids in one mesh,
 * paints that, and hands placed copies up to its parent. A material is read only to check it, and
 * its tree is written back out as text. Both bakers go through Convert, which reports a source
 * that throws and carries on with the next.
 */
#include "bake/media/mesh/MeshBake.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/Bake.h"
#include "bake/Yaml.h"
#include "bake/media/mesh/Solids.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Tarvok {
namespace {

// Solids, and the further parts listed under "parts", painted and placed together.
struct Part {
    std::optional<Solids::Quad> quad;
    std::optional<Solids::Box> box;
    std::optional<Solids::Sphere> sphere;
    std::optional<Solids::Torus> torus;
    std::optional<Solids::Lathe> lathe;
    std::optional<Solids::Extrude> extrude;
    std::optional<Solids::Ring> ring;
    Vec3 at{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    ColorGradient color;
    int around = 1;
    TARVOK_FIELDS(quad, box, sphere, torus, lathe, extrude, ring, at, rotation, scale, color, around)
};

// Multiplies into the colors already there, so a parent's gradient tints what its inner parts were
// painted. Heights are measured before the part is placed, so moving or turning a part leaves its
// colors alone.
void PaintByHeight(Mesh& mesh, const ColorGradient& gradient) {
    const auto [lowest, highest] = std::ranges::minmax(mesh.positions, {}, [](Vec3 point) { return point.y; });
    // A flat mesh has no height; the floor avoids a division by zero and gives it the color at the
    // gradient's start.
    const float height = std::max(highest.y - lowest.y, 1e-6f);
    for (size_t index = 0; index < mesh.positions.size(); ++index)
        mesh.colors[index] *= gradient.Evaluate((mesh.positions[index].y - lowest.y) / height);
}

// `one` holds the inner parts.
std::shared_ptr<Mesh> Build(const Part& part, Mesh& one) {
    const auto add = [&](const auto&... solids) { ((solids ? one.Append(*solids->Build(), Mat4(1)) : void()), ...); };
    add(part.quad, part.box, part.sphere, part.torus, part.lathe, part.extrude, part.ring);
    if (one.indices.empty()) throw std::runtime_error("a part has no surface");
    PaintByHeight(one, part.color);

    // Applies right to left: scale, then turn, then move.
    const Mat4 place = glm::scale(glm::translate(Mat4(1), part.at) * glm::mat4_cast(Euler(part.rotation)), part.scale);
    auto all = std::make_shared<Mesh>();
    // The turn comes after the move, so copies circle the parent's y axis at the distance set by
    // `at`. With `around` 4 they stand at 0, 90, 180 and 270 degrees.
    for (int copy = 0; copy < part.around; ++copy)
        all->Append(one, glm::mat4_cast(Euler({0, 360.0f * copy / part.around, 0})) * place);
    return all;
}

template <class T>
T ReadStrictly(const Tree& tree) {
    T record;
    Read(Source{JsonValue(WithoutPlaces(tree)), true}, record);
    return record;
}

// `place` serves for a tree that is no object, and so has none of its own.
std::shared_ptr<Mesh> BuildPart(Tree tree, std::string place) {
    Mesh inner;
    if (tree.is_object()) {
        place = tree[kPlaceKey];
        for (const Tree& part : tree["parts"]) inner.Append(*BuildPart(part, place), Mat4(1));
        // Part has no field for the nested list, which is already built into `inner`, so it goes
        // before the rest is read.
        tree.erase("parts");
    }
    return NamingThePlace(place, [&] { return Build(ReadStrictly<Part>(tree), inner); });
}

std::string MeshFile(const std::string& yaml, const std::string& fileName) {
    return BuildMesh(yaml, fileName)->ToBytes();
}

std::string MaterialFile(const std::string& yaml, const std::string& fileName) {
    const Tree tree = ParseYaml(yaml, fileName);
    // The record is dropped; reading it serves to make a bad source throw here, under its place.
    NamingThePlace(tree.is_object() ? tree.value(kPlaceKey, fileName) : fileName,
                   [&] { ReadStrictly<Material>(tree); });
    return WithoutPlaces(tree).dump();
}

// These are quick, and make objects that belong to the main thread, so they are not jobs.
void Convert(Bake& bake, const char* sources, const Bake::Path& output, const char* extension,
             std::string (*convert)(const std::string& yaml, const std::string& fileName)) {
    // Clears the folder first, so that no output outlives a source that was removed or renamed.
    std::filesystem::remove_all(bake.Output(output));
    for (const Bake::Path& source : bake.Sources(sources, ".yaml")) {
        try {
            WriteFile(bake.Output(output / (bake.NameOf(source, sources) + extension)),
                      convert(ReadFile(source).value(), source));
        } catch (const std::exception& error) {
            bake.Fail(error.what());
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildMesh(const std::string& yaml, const std::string& fileName) {
    return BuildPart(ParseYaml(yaml, fileName), fileName);
}

void BakeMeshes(Bake& bake) {
    Convert(bake, "meshes", "Meshes", ".mesh", MeshFile);
}

void BakeMaterials(Bake& bake) {
    Convert(bake, "materials", "GResources/Materials", ".material", MaterialFile);
}

}  // namespace Tarvok

/*
 * Checks baked meshes by the volume they enclose, by the line on which a mistake in their text is
 * reported, and by how the sphere's texture lies on it.
 */
#include "bake/media/mesh/MeshBake.h"
#include "engine/render/Mesh.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using MeshBakeTest = RunTest;

// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        // The shift moves the origin off the solid's own faces. A face through the origin adds
        // nothing to the sum, so its absence or wrong turn would go unseen.
        const auto corner = [&](int index) { return mesh.positions[mesh.indices[first + index]] + Vec3(1, 2, 3); };
        // The signed volume of the tetrahedron between the origin and this triangle; turning the
        // triangle round flips the sign.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshBakeTest, SolidsAreClosedAndFaceOutwards) {
    // The values follow from geometry: the second box is 2 * 1 * 1, mirrored and set three times,
    // which makes 6; the cone is pi * 1 * 3 / 3; the L has an area of 3 and a height of 2.
    const std::pair<const char*, float> volumes[] = {
        {"box: {size: [1, 2, 3]}", 6},
        {"{box: {}, scale: [-2, 1, 1], at: [3, 0, 0], around: 3}", 6},
        {"sphere: {diameter: 2, segments: 48}", 4 * kPi / 3},
        {"torus: {radius: 2, thickness: 1, segments: 64}", 3 * kPi},
        {"lathe: {profile: [[0, 0], [1, 0], [0, 3]], segments: 64}", kPi},
        {"extrude: {outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 2}", 6},
        {"ring: {radius: 2, inner: 1, sector: [-45, 45], steps: 16}", 3 * kPi / 4},
        {"ring: {sides: 4, steps: 8}", 2},
    };
    // One percent of room, as flat segments fall a little short of a round shape.
    for (const auto& [source, volume] : volumes)
        EXPECT_NEAR(VolumeOf(*BuildMesh(source)), volume, volume / 100) << source;
}

TEST_F(MeshBakeTest, AMistakeNamesTheLineOfItsPart) {
    for (const std::string part :
         {"cube: {}", "at: [1, 2, 3]", "lathe: {profile: [[1, 0]]}", "ring: {sector: [40, 0]}"})
        EXPECT_THAT([&] { BuildMesh("parts:\n- box: {}\n- " + part, "Saucer.yaml"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Saucer.yaml:3: ")))
            << part;
}

TEST_F(MeshBakeTest, TheSphereTurnsTheMiddleOfItsTextureToTheViewer) {
    const auto sphere = Mesh::Named("Sphere");
    for (const auto& [point, uv] : {std::pair{Vec3(0, 0, -0.5f), Vec2(0.5f)}, {Vec3(0.5f, 0, 0), Vec2(0.75f, 0.5f)}}) {
        const auto nearest = std::ranges::min_element(
            sphere->positions, {}, [point = point](Vec3 position) { return glm::distance(position, point); });
        EXPECT_LT(glm::distance(sphere->uvs[nearest - sphere->positions.begin()], uv), 0.01f);
    }
}

}  // namespace
}  // namespace Tarvok

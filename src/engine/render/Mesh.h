#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

// Triangles that run clockwise seen from outside. It is uploaded when first drawn and must not change after that.
struct Mesh : Object {
    struct Part {
        std::shared_ptr<const Mesh> mesh;  // a part without one is skipped
        Mat4 transform{1};
    };
    struct Sphere {
        Vec3 center{0};
        float radius = 0;
    };

    std::string name;
    // These four have an entry for each vertex.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

    static std::shared_ptr<Mesh> Load(const std::string& path);
    // By its name under Meshes, such as "Sphere".
    static std::shared_ptr<Mesh> Named(const std::string& name);
    static std::shared_ptr<Mesh> Combine(std::span<const Part> parts);

    // Gives the new vertex's index.
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {}, Color color = kWhite);
    void Append(const Mesh& other, const Mat4& transform, Color tint = kWhite);
    // Holds all of the mesh when it is placed by that matrix.
    Sphere Bounds(const Mat4& world) const;
    // The baked form, which Load reads.
    std::string ToBytes() const;

private:
    mutable std::optional<Sphere> m_bounds;
};

}  // namespace Tarvok

/*
 * Builds meshes from vertices or other meshes and turns them into bytes and back. ToBytes and Load
 * must agree on the order of the lists, and Load checks sizes and indices so that the rest of the
 * code can follow an index without testing it. Combine places its parts through Append, which also
 * keeps normals and winding right.
 */
#include "engine/render/Mesh.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Assets.h"

namespace Tarvok {
namespace {

// The baked form is these two counts and then the lists as they lie in memory.
struct Counts {
    uint32_t vertices = 0;
    uint32_t indices = 0;

    size_t FileSize() const {
        // Three vertices and three indices take the counts, six Vec3, three Vec2, three Color and
        // three uint32_t. sizeof makes the products size_t, wider than the counts on a 64-bit
        // platform.
        return sizeof(Counts) + vertices * (2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color)) +
               indices * sizeof(uint32_t);
    }
};

template <class T>
void Put(std::string& bytes, const std::vector<T>& list) {
    bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
}

// Copies from the front of the view and moves the view past it, so successive calls read
// successive lists. copy stops at the end of the view, and what it could not fill stays zero.
template <class T>
std::vector<T> Take(std::string_view& bytes, size_t count) {
    std::vector<T> list(count);
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(list.data()), count * sizeof(T)));
    return list;
}

// Centred on the bounding box, so it holds all points but need not be the smallest sphere.
// (0,0,0), (4,0,0) and (0,2,0) give the centre (2,1,0) and a radius of about 2.24.
Mesh::Sphere SphereAround(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    Vec3 least = points[0], most = points[0];
    for (const Vec3& point : points) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    Mesh::Sphere sphere{(least + most) * 0.5f};
    for (const Vec3& point : points) sphere.radius = std::max(sphere.radius, glm::distance(point, sphere.center));
    return sphere;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    const std::string file = Assets::ReadBytes(path);
    const std::runtime_error damaged(path + ": the mesh is damaged.");
    std::string_view bytes = file;
    const Counts counts = Take<Counts>(bytes, 1).front();
    // Comes before the lists are taken, so that wrong counts cannot ask for huge ones. A file too
    // short for the counts fails here too, since FileSize is never less than the counts
    // themselves.
    if (counts.FileSize() != file.size() || counts.indices % 3 != 0) throw damaged;

    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::filesystem::path(path).stem();
    mesh->positions = Take<Vec3>(bytes, counts.vertices);
    mesh->normals = Take<Vec3>(bytes, counts.vertices);
    mesh->uvs = Take<Vec2>(bytes, counts.vertices);
    mesh->colors = Take<Color>(bytes, counts.vertices);
    mesh->indices = Take<uint32_t>(bytes, counts.indices);
    if (std::ranges::any_of(mesh->indices, [&](uint32_t index) { return index >= counts.vertices; })) throw damaged;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Named(const std::string& name) {
    return Assets::Get<Mesh>(Assets::PathOf("Meshes", name, ".mesh"));
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Part> parts) {
    auto combined = std::make_shared<Mesh>();
    for (const Part& part : parts)
        if (part.mesh) combined->Append(*part.mesh, part.transform);
    return combined;
}

uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors.push_back(color);
    return positions.size() - 1;
}

// The other mesh must not be this one, or the vertex loop would lengthen the list it runs over.
void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    // Taken before any vertex is added, as the offset for the other mesh's indices.
    const uint32_t first = positions.size();
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. It
    // needs a matrix that can be inverted, so no axis may be scaled to zero.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t index = 0; index < other.positions.size(); ++index)
        AddVertex(transform * Vec4(other.positions[index], 1), glm::normalize(turn * other.normals[index]),
                  other.uvs[index], other.colors[index] * tint);
    // Mirroring turns a triangle's winding round, so its corners are added backwards: 0 1 2 after
    // four existing vertices becomes 6 5 4.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t triangle = 0; triangle < other.indices.size(); triangle += 3)
        for (int corner : {0, 1, 2})
            indices.push_back(first + other.indices[triangle + (mirrored ? 2 - corner : corner)]);
}

Mesh::Sphere Mesh::Bounds(const Mat4& world) const {
    // Computed once in the mesh's own space and kept, so positions added after the first call are
    // not counted.
    if (!m_bounds) m_bounds = SphereAround(positions);
    // The longest axis decides: a scale of (1, 3, 2) turns radius 2 into 6. That covers the mesh
    // as long as the matrix's axes are at right angles.
    const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    return {world * Vec4(m_bounds->center, 1), m_bounds->radius * scale};
}

std::string Mesh::ToBytes() const {
    std::string bytes;
    Put(bytes, std::vector{Counts{static_cast<uint32_t>(positions.size()), static_cast<uint32_t>(indices.size())}});
    Put(bytes, positions);
    Put(bytes, normals);
    Put(bytes, uvs);
    Put(bytes, colors);
    Put(bytes, indices);
    return bytes;
}

}  // namespace Tarvok

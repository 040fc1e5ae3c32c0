#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Tarvok {

class Camera;
class Texture;
struct DrawList;
struct Material;
struct Mesh;

// A corner of a flat shape, in the world. Its colour has straight alpha.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color = kWhite;
};

// What flat shapes are drawn with. The texture and the material must last until the frame is drawn.
struct Brush {
    const Texture* texture = nullptr;    // null: the material's, or else plain white
    const Material* material = nullptr;  // null: the interface's own, blended by alpha
    std::optional<Rect> clip;            // in the world's x and y

    bool operator==(const Brush&) const = default;
};

// Collects what one camera draws. Later shapes cover earlier ones, and neighbours with one brush go in one call.
// Flat shapes show from both sides.
class Batcher {
public:
    Batcher(const Camera& camera, DrawList& list) : m_camera(camera), m_list(list) {}

    const Camera& GetCamera() const { return m_camera; }

    // Three indices to a triangle. The tint multiplies the colour of every vertex.
    void AddTriangles(const Brush& brush, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                      Color tint = kWhite);
    // Four vertices to a quad, in order round it.
    void AddQuads(const Brush& brush, std::span<const Vertex> vertices, Color tint = kWhite);
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& world, Color color);

private:
    uint32_t AddVertices(const Brush& brush, std::span<const Vertex> vertices, size_t indexCount, Color tint);

    const Camera& m_camera;
    DrawList& m_list;
};

}  // namespace Tarvok

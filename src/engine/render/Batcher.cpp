/*
 * Turns shapes into the vertices, indices and calls of a DrawList. AddTriangles and AddQuads both
 * go through AddVertices, which continues the last call or begins one and counts the indices in
 * advance; the caller must then append exactly that many before another shape is added. Meshes
 * become instances of a call. Those with an opaque material are grouped across the whole list,
 * while the rest share one ordered list with the flat shapes, where order decides what covers
 * what.
 */
#include "engine/render/Batcher.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Tarvok {
namespace {

using FlatCall = DrawList::FlatCall;
using MeshCall = DrawList::MeshCall;

// Plain sampling is sharp and smooth down to about half size, and much the cheapest.
constexpr float kMinifiedBelow = 0.4f;
// The length of a mesh's y axis, as a share of its x axis, below which it counts as flattened.
constexpr float kFlattenedBelow = 0.01f;

// Pixels of the target for each texel, along the first edge that spans any.
float ShownScale(const DrawList& list, const Texture& texture, std::span<const Vertex> vertices) {
    for (const Vertex& vertex : vertices.subspan(1)) {
        const float texels = glm::length((vertex.uv - vertices[0].uv) * texture.Size());
        // An edge along which the texture hardly changes says nothing about scale and would divide
        // by almost zero. Otherwise 256 texels shown over 64 pixels give 0.25, which is below
        // kMinifiedBelow.
        if (texels < 0.5f) continue;
        const Vec2 edge = list.Project(vertex.position) - list.Project(vertices[0].position);
        return glm::length(edge * list.pixelSize) / texels;
    }
    // Every vertex has nearly the same texture point, as in a plain fill, so it counts as full
    // size.
    return 1;
}

bool FillsTarget(const DrawList& list, std::span<const Vertex> vertices) {
    if (vertices.size() != 4) return false;
    // Corners may fall a quarter of a pixel short of the target's edge, which absorbs rounding.
    const Vec2 reach = 0.5f - 0.25f / list.pixelSize;
    int corners = 0;
    for (const Vertex& vertex : vertices) {
        const Vec2 fromMiddle = list.Project(vertex.position) - 0.5f;
        if (std::abs(fromMiddle.x) < reach.x || std::abs(fromMiddle.y) < reach.y) return false;
        // Each quarter of the target has a bit, from 1 for the bottom left to 8 for the top right.
        // All four must be set, so a quad with two corners in one quarter does not pass.
        corners |= 1 << ((fromMiddle.x > 0) + 2 * (fromMiddle.y > 0));
    }
    return corners == 0b1111;
}

bool CanJoin(const FlatCall& last, const FlatCall& next) {
    // A shape that fills the target begins its own call, though later shapes may join it.
    return last.texture == next.texture && last.material == next.material && last.clip == next.clip &&
           last.minified == next.minified && !next.fillsTarget;
}

bool CanJoin(const MeshCall& last, const MeshCall& next) {
    return last.mesh == next.mesh && last.material == next.material && last.flattened == next.flattened;
}

// The call at the end of the list, which is a new one unless the last will do.
template <class Call>
Call& Continue(DrawList& list, const Call& wanted) {
    // Only the last call is considered: joining an earlier one would put the shape beneath what
    // was added in between.
    Call* last = list.ordered.empty() ? nullptr : std::get_if<Call>(&list.ordered.back());
    return last && CanJoin(*last, wanted) ? *last : std::get<Call>(list.ordered.emplace_back(wanted));
}

MeshCall& OpaqueGroup(DrawList& list, const MeshCall& wanted) {
    // Unlike Continue, this searches all opaque calls, so equal meshes share one even when others
    // were added between them.
    for (MeshCall& call : list.opaque)
        if (CanJoin(call, wanted)) return call;
    return list.opaque.emplace_back(wanted);
}

FlatCall CallFor(const DrawList& list, const Brush& brush, std::span<const Vertex> vertices) {
    FlatCall call{.texture = brush.texture, .material = brush.material, .solid = true};
    if (!call.texture && brush.material) call.texture = brush.material->texture.get();
    if (brush.clip) {
        // The clip is projected at the depth of the first vertex, which stands for the whole
        // shape.
        const float z = vertices[0].position.z;
        call.clip = Rect{list.Project({brush.clip->min, z}), list.Project({brush.clip->max, z})};
    }
    call.fillsTarget = !brush.clip && FillsTarget(list, vertices);
    call.firstIndex = list.indices.size();
    return call;
}

}  // namespace

uint32_t Batcher::AddVertices(const Brush& brush, std::span<const Vertex> vertices, size_t indexCount, Color tint) {
    FlatCall wanted = CallFor(m_list, brush, vertices);
    if (wanted.texture) {
        const float scale = ShownScale(m_list, *wanted.texture, vertices);
        // A render texture is noted with the scale it is shown at and is not marked as minified.
        if (dynamic_cast<const RenderTexture*>(wanted.texture))
            m_list.shownTargets.push_back({wanted.texture, scale});
        else
            wanted.minified = scale < kMinifiedBelow;
    }
    FlatCall& call = Continue(m_list, wanted);
    call.indexCount += indexCount;

    if (brush.material) tint *= brush.material->color;
    const uint32_t first = m_list.vertices.size();
    for (const Vertex& vertex : vertices) {
        // The half rounds to the nearest step, so 0.5 becomes 128. Clamping comes first because a
        // tint can push a colour past 1.
        const glm::u8vec4 color(glm::clamp(vertex.color * tint, 0.0f, 1.0f) * 255.0f + 0.5f);
        // One vertex that is not fully opaque clears this for the whole call, including shapes
        // that joined earlier.
        call.solid &= color.a == 255;
        m_list.vertices.push_back({vertex.position, vertex.uv, color});
    }
    return first;
}

void Batcher::AddTriangles(const Brush& brush, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                           Color tint) {
    // This comes before anything is recorded, and the code below relies on there being a first
    // vertex.
    if (vertices.empty() || indices.empty() || tint.a <= 0) return;
    const uint32_t first = AddVertices(brush, vertices, indices.size(), tint);
    for (uint32_t index : indices) m_list.indices.push_back(first + index);
}

void Batcher::AddQuads(const Brush& brush, std::span<const Vertex> vertices, Color tint) {
    const size_t quads = vertices.size() / 4;
    if (quads == 0 || tint.a <= 0) return;
    const uint32_t first = AddVertices(brush, vertices, quads * 6, tint);
    // Each quad is split along the diagonal from its first to its third corner. If first is 100,
    // the second quad gets 104, 105, 106, 104, 106, 107.
    for (uint32_t quad = 0; quad < quads; ++quad)
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) m_list.indices.push_back(first + quad * 4 + corner);
}

void Batcher::AddMesh(const Mesh& mesh, const Material& material, const Mat4& world, Color color) {
    const Mesh::Sphere bounds = mesh.Bounds(world);
    if (bounds.radius <= 0 || !m_list.frustum.Touches(bounds.center, bounds.radius)) return;
    // With an x axis of length 1, a y axis of 0.005 counts as flattened and one of 0.05 does not.
    const bool flattened = glm::length(Vec3(world[1])) < kFlattenedBelow * glm::length(Vec3(world[0]));
    const MeshCall wanted{&mesh, &material, flattened};
    MeshCall& call = material.IsOpaqueOnMesh() ? OpaqueGroup(m_list, wanted) : Continue(m_list, wanted);
    const float distance = (m_list.view * Vec4(bounds.center, 1)).z;
    // Transposing puts the rows of the matrix in columns, and the conversion keeps the first
    // three. The fourth is 0, 0, 0, 1 for any world matrix without perspective.
    call.instances.push_back({glm::mat3x4(glm::transpose(world)), color, distance});
}

}  // namespace Tarvok

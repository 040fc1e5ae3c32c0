/*
 * Turns a draw list into GL calls: Paint uploads the list's flat shapes once, draws the opaque
 * meshes, then goes through the ordered calls, starting at the last one that covers all before it.
 * Each call sets the blend, depth, scissor and cull state it needs, so it does not depend on what
 * the call before it left. Pictures and meshes come from two stores at the moment of drawing,
 * while DecodeAhead and GetReady move the work for pictures to an earlier time. Sweep ends a round
 * by dropping decoded pixels that are no longer wanted.
 */
#include "engine/render/gl/Painter.h"

#include <algorithm>
#include <functional>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Tarvok {
namespace {

using PackedVertex = DrawList::PackedVertex;
using Instance = DrawList::Instance;

// Every shader gives its colour multiplied by its alpha.
void SetBlend(Blend blend) {
    GlSwitch(GL_BLEND, blend != Blend::Opaque);
    // Additive light leaves the target's alpha as it was. Otherwise the target keeps what the
    // source does not cover: a source alpha of 0.25 leaves 0.75 of it.
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

PixelRect PartOf(PixelRect area, const Rect& fractions) {
    const auto pixel = [&](Vec2 fraction) {
        return glm::ivec2(RoundTo<int>(Clamp01(fraction.x) * area.width),
                          RoundTo<int>(Clamp01(fraction.y) * area.height));
    };
    // Both corners are rounded, not a corner and a size, so that clips which share an edge meet
    // exactly: in a width of 10, 0 to 0.33 and 0.33 to 1 become 3 and 7 pixels. Fractions in the
    // wrong order give an empty area.
    const glm::ivec2 corner = pixel(fractions.min), size = glm::max(pixel(fractions.max) - corner, 0);
    return {area.x + corner.x, area.y + corner.y, size.x, size.y};
}

// A ball's picture wraps all of it, so most of it is seen at a slant.
bool IsMinified(const Material& meshMaterial) {
    return meshMaterial.shader == Shader::Glossy;
}

// Each picture that the list draws with, as often as a call draws with it, and whether that call draws it small.
void ForEachPicture(const DrawList& list, const std::function<void(const Texture*, bool minified)>& visit) {
    const auto visitMesh = [&](const DrawList::MeshCall& call) {
        visit(call.material->texture.get(), IsMinified(*call.material));
    };
    for (const DrawList::MeshCall& call : list.opaque) visitMesh(call);
    for (const auto& call : list.ordered) {
        if (const auto* flat = std::get_if<DrawList::FlatCall>(&call))
            visit(flat->texture, flat->minified);
        else
            visitMesh(std::get<DrawList::MeshCall>(call));
    }
}

}  // namespace

void Confine(PixelRect area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

Painter::Painter() {
    glBindVertexArray(m_flatLayout);
    // A vertex array records the buffer that is bound when an input is fed, so this has to come
    // before the three calls below.
    glBindBuffer(GL_ARRAY_BUFFER, m_flatVertices);
    Feed(kPositionInput, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    Feed(kUvInput, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    Feed(kColorInput, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

std::optional<size_t> Painter::LastCoveringCall(const DrawList& list) {
    // The std::get in the loop relies on this, as it throws on a mesh call.
    if (list.HasMeshes()) return std::nullopt;
    // The search runs from the back: with covering calls at 1 and 3 it gives 3, and Paint then
    // skips calls 0 to 2. An empty list ends it at once.
    for (size_t index = list.ordered.size(); index-- > 0;) {
        const auto& call = std::get<DrawList::FlatCall>(list.ordered[index]);
        if (call.fillsTarget && BlendOf(call) == Blend::Opaque) return index;
    }
    return std::nullopt;
}

void Painter::Paint(const DrawList& list, PixelRect area) {
    glViewport(area.x, area.y, area.width, area.height);
    glDisable(GL_SCISSOR_TEST);
    UploadShapes(list.vertices, list.indices);
    const bool hasDepth = list.HasMeshes();
    for (const DrawList::MeshCall& call : list.opaque) Draw(call, list.view, list.viewProjection);
    for (size_t index = LastCoveringCall(list).value_or(0); index < list.ordered.size(); ++index) {
        if (const auto* flat = std::get_if<DrawList::FlatCall>(&list.ordered[index]))
            Draw(*flat, list, area, hasDepth);
        else
            Draw(std::get<DrawList::MeshCall>(list.ordered[index]), list.view, list.viewProjection);
    }
    // Flat and translucent calls leave depth writes off, and glClear obeys that mask, so the next
    // clear of depth would otherwise do nothing.
    glDepthMask(GL_TRUE);
}

void Painter::Overlay(const Texture& texture, PixelRect area) {
    const glm::u8vec4 white(255);
    // One triangle that reaches beyond the area covers it without a seam. Its long side passes
    // through the corner (1, 1), where the picture coordinates are also (1, 1), so exactly one
    // whole picture is seen. This replaces the flat shapes uploaded before, so a list has to
    // upload its own again.
    UploadShapes({{{-1, -1, 0}, {0, 0}, white}, {{-1, 3, 0}, {0, 2}, white}, {{3, -1, 0}, {2, 0}, white}}, {0, 1, 2});
    glViewport(area.x, area.y, area.width, area.height);
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    SetBlend(Blend::Alpha);
    m_textures.Get(texture).Bind(false);
    m_programs.Get(Shader::Interface, Geometry::Flat, true).Use(Mat4(1), Mat4(1), m_plain);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

void Painter::DecodeAhead(const DrawList& list) {
    std::vector<std::pair<const Texture*, bool>> coming;  // and whether it is drawn small
    ForEachPicture(list, [&](const Texture* texture, bool minified) {
        if (!texture) return;
        if (m_textures.Has(*texture)) {
            m_textures.Get(*texture);  // drawn now, so that no room is made with it
            return;
        }
        // A picture that several calls use is decoded once, and counts as small as soon as one of
        // them draws it small.
        const auto found = std::ranges::find(coming, texture, &std::pair<const Texture*, bool>::first);
        if (found == coming.end())
            coming.emplace_back(texture, minified);
        else
            found->second |= minified;
    });
    // Pictures are the largest blocks of memory the game has, and all of these are about to be held at once, each
    // three times over till it is uploaded: in the decoder's own buffer, as pixels, and as the driver holds it.
    size_t bytes = 0;
    for (const auto& [texture, minified] : coming) bytes += 3 * UploadedTexture::BytesOnUpload(*texture, minified);
    if (bytes > 0) m_textures.MakeRoom(bytes);
    for (const auto& [texture, minified] : coming) {
        texture->DecodeAhead(minified);
        // The sweep number is renewed each time a picture is wanted, which is what keeps Sweep
        // from dropping it.
        const auto known =
            std::ranges::find(m_decodedAhead, texture, [](const auto& entry) { return entry.first.Get(); });
        if (known == m_decodedAhead.end())
            m_decodedAhead.emplace_back(texture, m_sweeps);
        else
            known->second = m_sweeps;
    }
}

bool Painter::GetReady(const DrawList& list, std::chrono::duration<double>& time) {
    DecodeAhead(list);
    bool ready = true;
    ForEachPicture(list, [&](const Texture* texture, bool) {
        if (!texture || m_textures.Has(*texture)) return;
        // An upload that has begun is finished, so the time can fall below zero: with 2 ms left,
        // one of 3 ms leaves -1 ms, and further pictures wait for another call. One that is still
        // being decoded does not hold up those after it.
        if (!texture->IsDecoded() || time.count() <= 0) {
            ready = false;
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        m_textures.Get(*texture);
        time -= std::chrono::steady_clock::now() - start;
    });
    return ready;
}

void Painter::WarmUp() {
    Mesh triangle;
    for (const Vec3 corner : {Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, -1, 0)}) triangle.AddVertex(corner, {0, 0, -1});
    triangle.indices = {0, 1, 2};
    const auto uneven = std::make_shared<Texture>(3, 3), even = std::make_shared<Texture>(4, 4);
    for (const Shader shader : {Shader::Unlit, Shader::Lit, Shader::Glossy}) {
        // Three shaders with three choices of picture make nine draws. The mesh and pictures end
        // with this function, and what was uploaded for them is left to Sweep.
        for (const auto& texture : {std::shared_ptr<Texture>(), uneven, even}) {
            Material material{.shader = shader, .texture = texture};
            Draw({.mesh = &triangle,
                  .material = &material,
                  .instances = {{.worldRows = glm::mat3x4(1), .color = kWhite}}},
                 Mat4(1), Mat4(1));
        }
    }
}

// What is held back or hidden may go before its pictures are uploaded, which would leave them decoded for nothing.
void Painter::Sweep() {
    std::erase_if(m_decodedAhead, [&](const auto& entry) {
        const Texture* texture = entry.first.Get();
        if (!texture || m_textures.Has(*texture)) return true;
        // A picture wanted during round 7 survives the sweep that ends it and is forgotten by the
        // next, at 8, unless it was wanted again. One still being decoded stays listed until its
        // pixels can be dropped. The comparison needs the number from before the increment below.
        if (entry.second == m_sweeps || !texture->IsDecoded()) return false;
        texture->ForgetDecoded();
        return true;
    });
    ++m_sweeps;
    m_textures.Sweep();
    m_meshes.Sweep();
}

void Painter::UploadShapes(const std::vector<PackedVertex>& vertices, const std::vector<uint32_t>& indices) {
    if (indices.empty()) return;
    // The index buffer's binding belongs to the vertex array, so without this the upload could
    // replace the indices in the layout of the last mesh drawn.
    glBindVertexArray(m_flatLayout);
    Upload(GL_ARRAY_BUFFER, m_flatVertices, vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_flatIndices, indices, GL_STREAM_DRAW);
}

Blend Painter::BlendOf(const DrawList::FlatCall& call) {
    const Blend asked = call.material ? call.material->blend : Blend::Auto;
    if (asked == Blend::Additive || asked == Blend::Opaque) return asked;
    // Even a material that asks for alpha is drawn opaque when the call is solid and its picture,
    // if any, is opaque, as the result is the same without blending.
    return call.solid && (!call.texture || m_textures.Get(*call.texture).IsOpaque()) ? Blend::Opaque : Blend::Alpha;
}

void Painter::Draw(const DrawList::FlatCall& call, const DrawList& list, PixelRect area, bool hasDepth) {
    const Material& material = call.material ? *call.material : m_plain;
    call.clip ? Confine(PartOf(area, *call.clip)) : glDisable(GL_SCISSOR_TEST);
    SetBlend(BlendOf(call));
    // Without meshes the framebuffer need not have depth. Flat calls may be hidden by meshes but
    // write no depth themselves, so among each other their order in the list decides.
    GlSwitch(GL_DEPTH_TEST, hasDepth && material.depthTest);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (call.texture) m_textures.Get(*call.texture).Bind(call.minified);
    m_programs.Get(material.shader, Geometry::Flat, call.texture).Use(list.view, list.viewProjection, material);
    glBindVertexArray(m_flatLayout);
    // With a buffer bound, the pointer is an offset in bytes: a first index of 6 begins at byte
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)));
}

void Painter::Draw(const DrawList::MeshCall& call, const Mat4& view, const Mat4& viewProjection) {
    const Material& material = *call.material;
    const Texture* texture = material.texture.get();
    glDisable(GL_SCISSOR_TEST);
    SetBlend(material.IsOpaqueOnMesh() ? Blend::Opaque : material.blend);
    GlSwitch(GL_DEPTH_TEST, material.depthTest);
    // Translucent meshes are tested against depth but leave none, so that they do not hide what is
    // drawn behind them later.
    glDepthMask(material.IsOpaqueOnMesh());
    GlSwitch(GL_CULL_FACE, !material.doubleSided);
    if (texture) m_textures.Get(*texture).Bind(IsMinified(material));
    m_programs.Get(material.shader, Geometry::Mesh, texture).Use(view, viewProjection, material);

    const UploadedMesh& mesh = m_meshes.Get(*call.mesh);
    glBindVertexArray(mesh.layout);
    // All meshes share this one buffer, filled anew for each call, so the inputs for tint and
    // place are fed again into the mesh's own layout.
    Upload(GL_ARRAY_BUFFER, m_instances, call.instances, GL_STREAM_DRAW);
    Feed(kTintInput, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, color), true);
    // A matrix input takes up one location for each of its three rows, and each row lies 16 bytes
    // after the one before.
    for (GLuint row = 0; row < 3; ++row)
        Feed(kWorldInput + row, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, worldRows) + row * sizeof(Vec4),
             true);
    // Both counts start at the front of the index buffer, so the triangles for a flattened mesh
    // have to come first in it.
    glDrawElementsInstanced(GL_TRIANGLES, call.flattened ? mesh.upwardIndexCount : mesh.indexCount, GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(call.instances.size()));
}

}  // namespace Tarvok

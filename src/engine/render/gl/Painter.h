#pragma once

#include <chrono>

#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Store.h"

namespace Tarvok {

// Textures unseen for longest are freed beyond this much memory, to be decoded again when they are next drawn.
inline constexpr size_t kMostTextureBytes = size_t(48) << 20;

// Plays draw lists into whichever framebuffer is bound.
class Painter {
public:
    Painter();

    // The last of the ordered calls that hides all that was drawn before it.
    std::optional<size_t> LastCoveringCall(const DrawList& list);
    // Depth is used when the list has meshes, so the framebuffer must then have it.
    void Paint(const DrawList& list, PixelRect area);
    // Lays a texture over all of the area.
    void Overlay(const Texture& texture, PixelRect area);

    UploadedTexture& Uploaded(const Texture& texture) { return m_textures.Get(texture); }
    // Decodes together, on other threads, the pictures that the list is first to draw, once the least recently drawn
    // have made room for them.
    void DecodeAhead(const DrawList& list);
    // Of a list that is not drawn: decodes its pictures, and uploads those that are decoded while the time lasts,
    // taking what that took from it. Whether all of them are uploaded.
    bool GetReady(const DrawList& list, std::chrono::duration<double>& time);
    // Draws a mesh with each shader, with no picture and with pictures whose sides are and are not powers of two, into
    // the framebuffer that is bound, which must have depth.
    void WarmUp();
    // Frees what was uploaded for textures and meshes that are gone.
    void Sweep();

private:
    void Draw(const DrawList::FlatCall& call, const DrawList& list, PixelRect area, bool hasDepth);
    void Draw(const DrawList::MeshCall& call, const Mat4& view, const Mat4& viewProjection);
    void UploadShapes(const std::vector<DrawList::PackedVertex>& vertices, const std::vector<uint32_t>& indices);
    Blend BlendOf(const DrawList::FlatCall& call);

    Programs m_programs;
    Store<Texture, UploadedTexture> m_textures{kMostTextureBytes, 1};
    Store<Mesh, UploadedMesh> m_meshes;
    GlVertexArray m_flatLayout;
    GlBuffer m_flatVertices;
    GlBuffer m_flatIndices;
    GlBuffer m_instances;
    Material m_plain;
    // Pictures decoded ahead and not yet uploaded, with the sweep in which they were last wanted.
    std::vector<std::pair<Ref<const Texture>, int64_t>> m_decodedAhead;
    int64_t m_sweeps = 0;
};

// Only that area is drawn to and cleared from here on.
void Confine(PixelRect area);

}  // namespace Tarvok

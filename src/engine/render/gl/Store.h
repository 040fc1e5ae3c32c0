#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/gl/Handle.h"

namespace Tarvok {

class Texture;
struct Mesh;

// What GL holds for each source, made on first use and freed once the source is gone.
template <class Source, class Entry>
class Store {
public:
    Entry& Get(const Source& source) {
        Slot& slot = m_slots[&source];
        if (!slot.source) slot = {&source, std::make_unique<Entry>(source)};
        return *slot.entry;
    }
    void Sweep() {
        std::erase_if(m_slots, [](const auto& slot) { return !slot.second.source; });
    }

private:
    struct Slot {
        Ref<const Source> source;
        std::unique_ptr<Entry> entry;
    };
    std::unordered_map<const Source*, Slot> m_slots;
};

// A texture as GL holds it.
class UploadedTexture {
public:
    explicit UploadedTexture(const Texture& source);

    bool IsOpaque() const { return m_opaque; }
    // Brings it up to date first. Minified, it is sampled from smaller copies.
    void Bind(bool minified);
    // Of a render texture: gives it this many pixels and makes it the framebuffer that is drawn to.
    void BindAsTarget(glm::ivec2 size);

private:
    void UploadChanges();

    const Texture& m_source;
    GlTexture m_texture;
    std::unique_ptr<GlFramebuffer> m_framebuffer;
    glm::ivec2 m_targetSize{0};
    bool m_opaque = false;
    bool m_minified = false;
    bool m_hasMipmaps = false;
};

// A mesh as GL holds it, with the triangles that look up first.
struct UploadedMesh {
    explicit UploadedMesh(const Mesh& source);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
    GLsizei upwardIndexCount = 0;
};

}  // namespace Tarvok

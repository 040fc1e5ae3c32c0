#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/gl/Handle.h"

namespace Tarvok {

class Texture;
struct Mesh;

// What GL holds for each source, made on first use and freed once the source is gone, or made again after a Trim.
template <class Source, class Entry>
class Store {
public:
    Store() = default;
    // Beyond that many bytes of memory, the entries that have gone longest unused are freed, but none that was used in
    // the last `keptFrames`.
    Store(size_t mostBytes, int64_t keptFrames) : m_mostBytes(mostBytes), m_keptFrames(keptFrames) {}

    Entry& Get(const Source& source) {
        Slot& slot = m_slots[&source];
        slot.lastUse = m_sweeps;
        if (!slot.source) {
            slot.source = &source;
            slot.entry = std::make_unique<Entry>(source);
            Trim();
        }
        return *slot.entry;
    }
    bool Has(const Source& source) const {
        const auto slot = m_slots.find(&source);
        return slot != m_slots.end() && slot->second.source;
    }
    // Once a frame, before anything is drawn.
    void Sweep() {
        ++m_sweeps;
        Trim();
    }
    // Frees what the limit would free once that many more bytes are held, before they are.
    void MakeRoom(size_t bytes) { Trim(bytes); }

private:
    void Trim(size_t coming = 0) {
        std::erase_if(m_slots, [](const auto& slot) { return !slot.second.source; });
        if (!m_mostBytes) return;
        size_t held = coming;
        std::vector<typename Map::iterator> unused;
        for (auto slot = m_slots.begin(); slot != m_slots.end(); ++slot) {
            held += slot->second.entry->Bytes();
            if (slot->second.lastUse < m_sweeps - m_keptFrames) unused.push_back(slot);
        }
        if (held <= *m_mostBytes) return;
        std::ranges::sort(unused, {}, [](const auto& slot) { return slot->second.lastUse; });
        for (auto slot = unused.begin(); slot != unused.end() && held > *m_mostBytes; ++slot) {
            held -= (*slot)->second.entry->Bytes();
            m_slots.erase(*slot);
        }
    }

    struct Slot {
        Ref<const Source> source;
        std::unique_ptr<Entry> entry;
        int64_t lastUse = 0;
    };
    using Map = std::unordered_map<const Source*, Slot>;
    Map m_slots;
    int64_t m_sweeps = 0;
    std::optional<size_t> m_mostBytes;
    int64_t m_keptFrames = 0;
};

// A texture as GL holds it.
class UploadedTexture {
public:
    explicit UploadedTexture(const Texture& source);
    // What it holds once uploaded.
    static size_t BytesOnUpload(const Texture& source, bool withSmallerCopies);

    bool IsOpaque() const { return m_opaque; }
    size_t Bytes() const;
    // Brings it up to date first. Minified, it is sampled from smaller copies.
    void Bind(bool minified);
    // Of a render texture: gives it this many pixels and makes it the framebuffer that is drawn to.
    void BindAsTarget(glm::ivec2 size);

private:
    void UploadLevel(int level, const uint8_t* pixels);
    void UploadSmallerCopies(std::span<const uint8_t> copies);
    bool HasSmallerCopies();
    void UploadChanges();

    const Texture& m_source;
    GlTexture m_texture;
    std::unique_ptr<GlFramebuffer> m_framebuffer;
    glm::ivec2 m_targetSize{0};
    bool m_opaque = false;
    bool m_minified = false;
    bool m_hasSmallerCopies = false;
};

// A mesh as GL holds it, with the triangles that look up first.
struct UploadedMesh {
    explicit UploadedMesh(const Mesh& source);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
    GLsizei upwardIndexCount = 0;

    size_t Bytes() const { return 0; }
};

}  // namespace Tarvok

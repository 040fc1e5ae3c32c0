/*
 * Copies textures and meshes into GL objects and keeps the texture copies current. The
 * constructors upload everything; from then on Bind does a texture's upkeep, sending changed rows
 * first and settling the smaller copies and the filter after. The upload helpers act on whichever
 * texture is bound to GL_TEXTURE_2D, so their callers bind m_texture beforehand. The range of
 * changed rows lives in the source and is reset here once those rows are sent. A mesh is uploaded
 * once and not refreshed.
 */
#include "engine/render/gl/Store.h"

#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Programs.h"

namespace Tarvok {
namespace {

// The cosine of the widest lean from straight up that still counts: 0.05 is about 87 degrees, so
// upright walls fall out.
constexpr float kLeastUpwardNormal = 0.05f;

// UploadedMesh fills this by position in a braced list. Swapping two members of the same type
// would still compile and mix up their values.
struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    Vec3 normal;
};

// The order of the corners decides: (0,0,0), (0,0,1), (1,0,0) gives the normal (0,1,0), and
// swapping the last two turns it down. Scaling the limit by the length saves normalizing, and a
// triangle without area compares 0 > 0 and does not look up.
bool LooksUp(const Mesh& mesh, const uint32_t* corners) {
    const Vec3& origin = mesh.positions[corners[0]];
    const Vec3 normal = glm::cross(mesh.positions[corners[1]] - origin, mesh.positions[corners[2]] - origin);
    return normal.y > kLeastUpwardNormal * glm::length(normal);
}

}  // namespace

UploadedTexture::UploadedTexture(const Texture& source) : m_source(source) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Has to agree with m_minified, which starts false, as Bind sets the filter only when that
    // flag flips.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Else the driver makes room for every smaller copy down to a pixel, filled or not.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without padding, while GL by default expects each to begin at a multiple of
    // four bytes: a one-byte picture 5 wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A render texture has no pixels to send. One transparent pixel stands in until BindAsTarget
    // gives it a size.
    if (dynamic_cast<const RenderTexture*>(&source)) {
        const uint32_t transparent = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &transparent);
        return;
    }
    const Texture::Pixels pixels = source.TakePixels();
    if (!pixels.smallerCopies.empty())
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Texture::kSmallerCopies);  // before the room is made
    UploadLevel(0, pixels.bytes.data());
    if (!pixels.smallerCopies.empty()) UploadSmallerCopies(pixels.smallerCopies);
    // The single channel is stored as red and read back in all four, so a coverage of 0.5 reaches
    // the shader as (0.5, 0.5, 0.5, 0.5).
    if (source.m_format == Texture::Format::Alpha)
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    m_opaque = pixels.opaque;
    // The whole picture has just gone up, so no changed rows are left for Bind to send.
    source.m_changedRowsEnd = 0;
}

void UploadedTexture::UploadLevel(int level, const uint8_t* pixels) {
    const bool coverage = m_source.m_format == Texture::Format::Alpha;
    const glm::ivec2 size = Texture::SizeOfCopy(m_source.Size(), level);
    glTexImage2D(GL_TEXTURE_2D, level, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, coverage ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

// The copies lie end to end, starting with copy 1. If that one is 32 by 16 at 4 bytes a pixel,
// copy 2 begins at byte 2048. The level limit is raised here too, because a texture built without
// copies still has it at 0.
void UploadedTexture::UploadSmallerCopies(std::span<const uint8_t> copies) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Texture::kSmallerCopies);
    size_t offset = 0;
    for (int copy = 1; copy <= Texture::kSmallerCopies; ++copy) {
        UploadLevel(copy, &copies[offset]);
        const glm::ivec2 size = Texture::SizeOfCopy(m_source.Size(), copy);
        offset += size_t(size.x) * size.y * m_source.BytesPerPixel();
    }
    m_hasSmallerCopies = true;
}

// Making the copies on the GPU would stall: the driver compiles a shader of its own for nearly every size of picture.
// A decoded picture is decoded again, with its copies, on another thread, and drawn without them till then.
bool UploadedTexture::HasSmallerCopies() {
    if (m_hasSmallerCopies) return true;
    if (!m_source.CanMakeSmallerCopies()) return false;
    if (!m_source.m_pixels.empty()) {
        UploadSmallerCopies(Texture::SmallerCopies(m_source.m_pixels, m_source.Size(), m_source.BytesPerPixel()));
    } else if (m_source.HasDecodedAhead()) {
        // Only the copies are taken from the new decoding; the full picture is in GL already.
        UploadSmallerCopies(m_source.TakePixels().smallerCopies);
    } else {
        // The answer stays false for now, so Bind keeps the plain filter, and a later minified
        // Bind comes back here for the result.
        m_source.DecodeAhead(true);
    }
    return m_hasSmallerCopies;
}

size_t UploadedTexture::BytesOnUpload(const Texture& source, bool withSmallerCopies) {
    if (dynamic_cast<const RenderTexture*>(&source)) return 0;
    const size_t pixels = size_t(source.Width()) * source.Height() * source.BytesPerPixel();
    // A third more is what endless halving adds up to: 262144 bytes become 349525.
    return withSmallerCopies ? pixels * 4 / 3 : pixels;
}

// Store sums this against its limit, so it follows what is held now: a target counts by its own
// size at 4 bytes a pixel.
size_t UploadedTexture::Bytes() const {
    if (m_framebuffer) return size_t(m_targetSize.x) * m_targetSize.y * 4;
    return BytesOnUpload(m_source, m_hasSmallerCopies);
}

void UploadedTexture::Bind(bool minified) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Comes before the smaller copies are asked for, since it marks the present ones as outdated.
    if (m_source.m_changedRowsEnd > 0) UploadChanges();
    minified = minified && HasSmallerCopies();
    if (std::exchange(m_minified, minified) != minified)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void UploadedTexture::UploadChanges() {
    // The end is exclusive: a first row of 10 and an end of 14 send 4 rows. Setting the end to 0
    // marks them as sent.
    const int first = m_source.m_firstChangedRow, rows = std::exchange(m_source.m_changedRowsEnd, 0) - first;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, m_source.Width(), rows,
                    m_source.m_format == Texture::Format::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    &m_source.m_pixels[size_t(first) * m_source.Width() * m_source.BytesPerPixel()]);
    // The copies in GL still show the old picture, so HasSmallerCopies has to replace them before
    // they are sampled again.
    m_hasSmallerCopies = false;
}

void UploadedTexture::BindAsTarget(glm::ivec2 size) {
    if (!m_framebuffer) m_framebuffer = std::make_unique<GlFramebuffer>();
    glBindFramebuffer(GL_FRAMEBUFFER, *m_framebuffer);
    // At an unchanged size the storage and what was drawn in it stay. A new size makes fresh
    // storage with undefined contents.
    if (std::exchange(m_targetSize, size) == size) return;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
}

// Needs as many uvs, colors and normals as positions, and three indices to a triangle. With the
// upward triangles in front, the first upwardIndexCount indices draw just those, and indexCount
// draws all.
UploadedMesh::UploadedMesh(const Mesh& source) : indexCount(static_cast<GLsizei>(source.indices.size())) {
    std::vector<MeshVertex> packed;
    for (size_t index = 0; index < source.positions.size(); ++index)
        packed.push_back({source.positions[index], source.uvs[index], source.colors[index], source.normals[index]});
    std::vector<uint32_t> sorted, others;
    for (size_t triangle = 0; triangle < source.indices.size(); triangle += 3) {
        const uint32_t* corners = &source.indices[triangle];
        std::vector<uint32_t>& list = LooksUp(source, corners) ? sorted : others;
        list.insert(list.end(), corners, corners + 3);
    }
    upwardIndexCount = static_cast<GLsizei>(sorted.size());
    sorted.insert(sorted.end(), others.begin(), others.end());

    // Must be bound first: the vertex array records the index buffer and the inputs set below.
    // Feed in turn refers to the vertex buffer that Upload leaves bound.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, sorted, GL_STATIC_DRAW);
    Feed(kPositionInput, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Feed(kUvInput, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Feed(kColorInput, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Feed(kNormalInput, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
}

}  // namespace Tarvok

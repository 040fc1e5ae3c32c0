#include "engine/render/gl/Compositor.h"

#include <malloc.h>

#include "engine/render/Camera.h"

namespace Tarvok {
namespace {

constexpr int kSamples = 4;
constexpr Color kBarColor{0.078f, 0.071f, 0.173f, 1};
// A target that grows or shrinks on the screen gets new memory only in steps of this many pixels.
constexpr float kTargetStep = 16;
// Pictures come and go in blocks of megabytes. Beyond this size each block goes back to the system once it is freed,
// where the allocator would otherwise raise the size and scatter such blocks in its heap.
constexpr int kLeastReturnedBytes = 1 << 20;
// A heap for each thread that decodes would keep its own free blocks.
constexpr int kMostHeaps = 2;
using SteadyClock = std::chrono::steady_clock;
// Uploading a picture makes the driver find memory for it, which is what it mostly costs. What shows for the first
// time, as a form that opens, waits until its pictures are decoded and uploaded, this long of each frame, but not
// longer than `kLongestWait`.
constexpr std::chrono::milliseconds kUploadTimePerFrame{8};

void Clear(Color color, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void ClearAll(Color color, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
    glDisable(GL_SCISSOR_TEST);
    Clear(color, buffers);
}

Color ScreenBackground(const Camera& camera) {
    return {Vec3(camera.backgroundColor), 1};
}

float ShownScale(const std::vector<DrawList>& lists, const Texture* target) {
    float scale = 0;
    for (const DrawList& list : lists)
        for (const DrawList::ShownTarget& shown : list.shownTargets)
            if (shown.texture == target) scale = std::max(scale, shown.scale);
    return scale;
}

// The driver compiles code of its own the first time it draws in a new way, which would take a frame or more; what it
// compiles depends, among much else, on whether the sides of a picture are powers of two. Most windows and rendered
// pictures have sides that are not, so the few ways of drawing that come in every stage are tried at start on such a
// picture.
constexpr glm::ivec2 kTrialSize{3, 3};

// GL resolves only between equal formats, and the only way to learn the window's is to try.
GLenum FindWindowFormat(SmoothSurface& surface) {
    for (GLenum format : {GL_RGBA8, GL_RGB8}) {
        surface.Begin(kTrialSize, format, kBarColor);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetError();
        surface.Resolve({0, 0, kTrialSize.x, kTrialSize.y});
        if (glGetError() == GL_NO_ERROR) return format;
    }
    return GL_NONE;
}

}  // namespace

void SmoothSurface::Begin(glm::ivec2 size, GLenum format, Color background) {
    Reserve(size, format);
    ClearAll(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothSurface::Reserve(glm::ivec2 size, GLenum format) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    if (size != m_size || format != m_format) {
        const auto attach = [&](GLenum attachment, GLuint buffer, GLenum storage) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, storage, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(GL_COLOR_ATTACHMENT0, m_color, format);
        attach(GL_DEPTH_ATTACHMENT, m_depth, GL_DEPTH_COMPONENT24);
        m_size = size;
        m_format = format;
        ClearAll(kBarColor, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // which gives it its memory
    }
}

size_t SmoothSurface::Bytes() const {
    constexpr size_t kColorAndDepthBytes = 8;
    return size_t(m_size.x) * m_size.y * kSamples * kColorAndDepthBytes;
}

void SmoothSurface::Release() {
    if (m_size == glm::ivec2(0)) return;
    for (const auto& [buffer, storage] :
         {std::pair{GLuint(m_color), m_format}, {GLuint(m_depth), GL_DEPTH_COMPONENT24}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, storage, 0, 0);
    }
    m_size = glm::ivec2(0);
}

void SmoothSurface::Resolve(PixelRect area) const {
    const int right = area.x + area.width, top = area.y + area.height;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Compositor::Compositor() : m_windowFormat(FindWindowFormat(m_windowSurface)) {
    mallopt(M_MMAP_THRESHOLD, kLeastReturnedBytes);
    mallopt(M_ARENA_MAX, kMostHeaps);
    WarmUp();
}

// Meshes are drawn multisampled, into the window and into pictures.
void Compositor::WarmUp() {
    const PixelRect area{0, 0, kTrialSize.x, kTrialSize.y};
    glViewport(area.x, area.y, area.width, area.height);
    const RenderTexture picture(kTrialSize.x, kTrialSize.y);
    SmoothSurface surface;
    surface.Begin(kTrialSize, GL_RGBA8, kBarColor);
    m_painter.WarmUp();
    m_painter.Uploaded(picture).BindAsTarget(kTrialSize);
    surface.Resolve(area);
    if (m_windowFormat != GL_NONE) {
        m_windowSurface.Begin(kTrialSize, m_windowFormat, kBarColor);
        m_painter.WarmUp();
        m_windowSurface.Release();
    }
}

void Compositor::DrawFrame(glm::ivec2 windowSize, PixelRect viewport, bool whole) {
    m_painter.Sweep();
    m_targetSurfaces.Sweep();
    if (++m_frames - m_windowSurfaceUse > kUnusedSurfaceFrames) m_windowSurface.Release();

    // Whatever hides all that came before spares the work of drawing it.
    std::vector<DrawList> lists;
    bool covered = false, held = false;
    std::chrono::duration<double> uploadTime = kUploadTimePerFrame;
    const std::vector<Camera*> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->targetTexture) continue;
        if (covered) {
            GetReady(DrawList(**camera), windowSize, uploadTime);
            continue;
        }
        const bool waits = !whole && (!m_waitingSince || SteadyClock::now() - *m_waitingSince < kLongestWait);
        const std::unordered_set<const Renderer*> waiting =
            waits ? WaitingNewcomers(**camera, uploadTime) : std::unordered_set<const Renderer*>{};
        held |= !waiting.empty();
        const DrawList& list =
            lists.emplace_back(**camera, [&](const Renderer& renderer) { return !waiting.contains(&renderer); });
        m_painter.DecodeAhead(list);
        covered = (*camera)->clear == CameraClear::Color || m_painter.LastCoveringCall(list);
    }
    if (!held)
        m_waitingSince.reset();
    else if (!m_waitingSince)
        m_waitingSince = SteadyClock::now();
    m_shown.clear();
    for (const DrawList& list : lists) m_shown.insert(list.renderers.begin(), list.renderers.end());
    std::ranges::reverse(lists);
    DrawShownTargets(lists);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!covered || viewport != PixelRect{0, 0, windowSize.x, windowSize.y}) ClearAll(kBarColor);
    for (const DrawList& list : lists) DrawToWindow(list, windowSize, viewport);
}

std::unordered_set<const Renderer*> Compositor::WaitingNewcomers(const Camera& camera,
                                                                 std::chrono::duration<double>& uploadTime) {
    const DrawList newcomers(camera, [&](const Renderer& renderer) { return !m_shown.contains(&renderer); });
    if (newcomers.renderers.empty() || m_painter.GetReady(newcomers, uploadTime)) return {};
    return {newcomers.renderers.begin(), newcomers.renderers.end()};
}

// A stage is built behind the screen that opens it, a few frames before it shows.
void Compositor::GetReady(const DrawList& hidden, glm::ivec2 windowSize, std::chrono::duration<double>& uploadTime) {
    if (!hidden.HasMeshes()) return;
    m_painter.GetReady(hidden, uploadTime);
    if (hidden.camera->clear != CameraClear::Color || m_windowFormat == GL_NONE) return;
    m_windowSurface.Reserve(windowSize, m_windowFormat);
    m_windowSurfaceUse = m_frames;
}

void Compositor::DrawShownTargets(const std::vector<DrawList>& screenLists) {
    for (const Camera* camera : Camera::All()) {
        const Texture* target = camera->targetTexture.get();
        const float scale = target ? ShownScale(screenLists, target) : 0;
        if (scale <= 0) continue;
        const Vec2 size = glm::min(glm::ceil(target->Size() * scale / kTargetStep) * kTargetStep, target->Size());
        const Color background = camera->clear == CameraClear::Color ? camera->backgroundColor : Color(0);
        const DrawList list(*camera);
        m_painter.DecodeAhead(list);
        DrawToTexture(list, *target, size, background);
    }
}

void Compositor::DrawToTexture(const DrawList& list, const Texture& target, glm::ivec2 size, Color background) {
    const PixelRect area{0, 0, size.x, size.y};
    SmoothSurface& surface = m_targetSurfaces.Get(target);
    surface.Begin(size, GL_RGBA8, background);
    m_painter.Paint(list, area);
    m_painter.Uploaded(target).BindAsTarget(size);
    surface.Resolve(area);
}

void Compositor::DrawToWindow(const DrawList& list, glm::ivec2 windowSize, PixelRect viewport) {
    const bool clears = list.camera->clear == CameraClear::Color;
    if (!list.HasMeshes()) {
        if (clears && !m_painter.LastCoveringCall(list)) {
            Confine(viewport);
            Clear(ScreenBackground(*list.camera));
        }
        m_painter.Paint(list, viewport);
    } else if (clears && m_windowFormat != GL_NONE) {
        m_windowSurface.Begin(windowSize, m_windowFormat, ScreenBackground(*list.camera));
        m_windowSurfaceUse = m_frames;
        m_painter.Paint(list, viewport);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_windowSurface.Resolve(viewport);
    } else {
        const Color background = clears ? ScreenBackground(*list.camera) : Color(0);
        DrawToTexture(list, m_overlay, {viewport.width, viewport.height}, background);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_painter.Overlay(m_overlay, viewport);
    }
}

}  // namespace Tarvok

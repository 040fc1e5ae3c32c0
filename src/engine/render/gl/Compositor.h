#pragma once

#include <chrono>
#include <optional>
#include <unordered_set>

#include "engine/render/Texture.h"
#include "engine/render/gl/Painter.h"

namespace Tarvok {

// A multisampled picture with depth, in which meshes get their smooth edges.
class SmoothSurface {
public:
    // Makes it the framebuffer that is drawn to, cleared to that colour.
    void Begin(glm::ivec2 size, GLenum format, Color background);
    // Makes it the framebuffer, of that size and format, and gives it its memory.
    void Reserve(glm::ivec2 size, GLenum format);
    // Copies an area to the same place in the framebuffer that is bound for drawing.
    void Resolve(PixelRect area) const;
    size_t Bytes() const;
    // Gives back its memory until it next begins.
    void Release();

private:
    GlFramebuffer m_framebuffer;
    GlRenderbuffer m_color;
    GlRenderbuffer m_depth;
    glm::ivec2 m_size{0};
    GLenum m_format = GL_NONE;
};

// A multisampled surface that has not been drawn to for this many frames gives its memory back.
inline constexpr int64_t kUnusedSurfaceFrames = 60;

// What shows for the first time waits no longer than this for its pictures, however fast the frames come: six frames
// at sixty a second.
inline constexpr std::chrono::milliseconds kLongestWait{100};

// Puts the pictures of all cameras together in the window.
class Compositor {
public:
    Compositor();
    // Whole, nothing that shows for the first time waits for its pictures.
    void DrawFrame(glm::ivec2 windowSize, PixelRect viewport, bool whole);

private:
    // The surface that belongs to a render texture.
    struct TargetSurface : SmoothSurface {
        explicit TargetSurface(const Texture&) {}
    };

    // Draws once in each way that every stage draws, for the driver to make ready what it needs for that.
    void WarmUp();
    // Of a camera that something else hides: its pictures are decoded and uploaded, and its surface is made, so that
    // its first frame when it shows takes no longer than the others.
    void GetReady(const DrawList& hidden, glm::ivec2 windowSize, std::chrono::duration<double>& uploadTime);
    // Those of the camera's renderers that were not drawn in the last frame, when their pictures are not all uploaded.
    std::unordered_set<const Renderer*> WaitingNewcomers(const Camera& camera,
                                                         std::chrono::duration<double>& uploadTime);
    void DrawShownTargets(const std::vector<DrawList>& screenLists);
    void DrawToTexture(const DrawList& list, const Texture& target, glm::ivec2 size, Color background);
    void DrawToWindow(const DrawList& list, glm::ivec2 windowSize, PixelRect viewport);

    Painter m_painter;
    SmoothSurface m_windowSurface;
    Store<Texture, TargetSurface> m_targetSurfaces{0, kUnusedSurfaceFrames};
    int64_t m_frames = 0;
    int64_t m_windowSurfaceUse = 0;
    std::unordered_set<const Renderer*> m_shown;                          // in the last frame
    std::optional<std::chrono::steady_clock::time_point> m_waitingSince;  // of what shows for the first time
    RenderTexture m_overlay{1, 1};
    GLenum m_windowFormat = GL_NONE;  // none when the window cannot take a multisampled picture directly
};

}  // namespace Tarvok

#pragma once

#include <optional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/ui/Graphic.h"

namespace Tarvok {

// What the canvas groups and masks on and above a node do to its graphic.
struct CanvasState {
    float alpha = 1;
    bool takesPresses = true;
    std::optional<Rect> clip;

    // As it stands at the node, which may be null.
    static CanvasState At(const Node* node);
    // Adds what the node's own components do.
    void Enter(const Node& node);
};

// One way of drawing a mesh. A text is drawn in up to three: shadow, outline and fill.
struct PaintPass {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    bool opaque = false;
    Vec2 offset{0};  // in the world
    Vec2 uvOffset{0};
    std::optional<Color> color;  // of an outline or a shadow, which fades with the vertices
};

// Carries meshes into the world and hands them to the batcher, less the quads that could not be seen.
class CanvasPainter {
public:
    explicit CanvasPainter(Batcher& batcher);

    void SetState(const CanvasState& state);
    // Whether any of this part of the world could be seen.
    bool Shows(const Rect& area) const;
    void Paint(const Node& node, const UIMesh& mesh, const PaintPass& pass);

private:
    Batcher& m_batcher;
    Rect m_view;
    Rect m_visible;
    CanvasState m_state;
    std::vector<Vertex> m_vertices;
};

}  // namespace Tarvok

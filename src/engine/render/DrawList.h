#pragma once

#include <array>
#include <functional>
#include <variant>
#include <vector>

#include "engine/render/Batcher.h"

namespace Tarvok {

class Renderer;

// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Touches(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> m_planes;
};

// All that one camera draws in a frame, ready for the graphics library.
struct DrawList {
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;
    };

    struct FlatCall {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::optional<Rect> clip;  // in fractions of the target
        bool minified = false;     // so small that plain sampling would sparkle
        bool solid = false;        // no vertex lets anything through
        bool fillsTarget = false;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    struct Instance {
        glm::mat3x4 worldRows;
        Color color;
        float distance;
    };

    struct MeshCall {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool flattened = false;  // squashed to a shadow, so that only the faces that look up can show
        std::vector<Instance> instances;
    };

    struct ShownTarget {
        const Texture* texture;
        float scale;  // pixels on the screen for each of its own
    };

    // Asks every renderer that the camera sees, or of those only the ones that `asked` takes.
    explicit DrawList(const Camera& camera, const std::function<bool(const Renderer&)>& asked = {});

    bool HasMeshes() const;
    // Where a point of the world falls, in fractions of the target.
    Vec2 Project(Vec3 world) const;

    const Camera* camera;
    Mat4 view;
    Mat4 viewProjection;
    Frustum frustum;
    Vec2 pixelSize;

    std::vector<MeshCall> opaque;  // the nearest first
    std::vector<std::variant<FlatCall, MeshCall>> ordered;
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<ShownTarget> shownTargets;
    std::vector<const Renderer*> renderers;  // that were asked
};

}  // namespace Tarvok

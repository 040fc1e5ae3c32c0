#include "game/common/widgets/LightVeil.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace Tarvok {
namespace {

// The corners of a light are this round, and within them it is clear this far from the straight middle and fades
// into the veil until this far.
constexpr float kCornerRadius = 124;
constexpr float kClearReach = 66;
constexpr float kFadeReach = 120;
// The mesh is this fine across a light, so that its edge fades smoothly.
constexpr float kStep = 12;

float DistanceTo(const Rect& rect, Vec2 point) {
    return glm::length(glm::max(glm::max(rect.min - point, point - rect.max), Vec2(0)));
}

// Where a mesh is cut along one axis: at the ends, and often across each light.
std::vector<float> Cuts(float from, float to, const std::vector<Rect>& lights, int axis) {
    std::vector<float> cuts{from, to};
    for (const Rect& light : lights)
        for (float at = light.min[axis];; at += kStep) {
            const float cut = std::min(at, light.max[axis]);
            if (cut > from && cut < to) cuts.push_back(cut);
            if (cut >= light.max[axis]) break;
        }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

}  // namespace

TARVOK_COMPONENT(LightVeil)

float LightVeil::Strength(Vec2 point) const {
    float strength = 1;
    for (const Rect& light : m_lights) {
        // A light smaller than its corners has smaller corners.
        const float scale = std::min(1.0f, std::min(light.Width(), light.Height()) / 2 / kCornerRadius);
        const float corner = kCornerRadius * scale;
        const Rect middle{light.min + corner, light.max - corner};
        const float reach = DistanceTo(middle, point) / scale;
        strength = std::min(strength, Clamp01((reach - kClearReach) / (kFadeReach - kClearReach)));
    }
    return strength;
}

void LightVeil::Update() {
    if (std::vector<Rect> lights = Lights(); lights != m_lights) {
        m_lights = std::move(lights);
        SetVerticesDirty();
    }
}

std::vector<Rect> LightVeil::Lights() const {
    std::vector<Rect> lights;
    const Node& node = *GetNode();
    for (const Node* child : node.Children()) {
        if (!child->IsActiveSelf() || child->Size().x <= 0 || child->Size().y <= 0) continue;
        const Vec2 centre(node.InverseTransformPoint(child->Position()));
        const Rect own = child->LocalRect();
        lights.push_back({centre + own.min, centre + own.max});
    }
    return lights;
}

void LightVeil::OnPopulateMesh(UIMesh& mesh) {
    const Rect area = GetNode()->LocalRect();
    const std::vector<float> xs = Cuts(area.min.x, area.max.x, m_lights, 0);
    const std::vector<float> ys = Cuts(area.min.y, area.max.y, m_lights, 1);
    const Color color = GetColor();
    const auto at = [&](float x, float y) {
        return UIVertex{{x, y}, Vec2(0), {Vec3(color), color.a * Strength({x, y})}};
    };
    for (size_t row = 0; row + 1 < ys.size(); ++row)
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const float left = xs[column], right = xs[column + 1], bottom = ys[row], top = ys[row + 1];
            mesh.vertices.insert(mesh.vertices.end(),
                                 {at(left, top), at(right, top), at(right, bottom), at(left, bottom)});
        }
}

}  // namespace Tarvok

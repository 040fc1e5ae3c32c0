/*
 * Builds each solid as loose triangles, which Surface then joins into a mesh with shared vertices
 * and smoothed normals. Box goes through Extrude, Sphere and Torus go through Lathe, and Extrude
 * and Ring raise their plans with Prism. A normal depends on all the faces that meet at a point,
 * so Finish comes after the last triangle. The winding of the corners decides which way a face
 * looks, so the order of points matters throughout.
 */
#include "bake/media/mesh/Solids.h"

#include <array>
#include <stdexcept>

#include "engine/render/Mesh.h"

namespace Tarvok {
namespace {

// Faces that meet at less than this are shaded as one curved surface.
constexpr float kCreaseDegrees = 40;
// Values are compared after rounding to a ten-thousandth, so corners computed along different
// paths still meet: 0.50001 and 0.50002 both become 5000.
constexpr float kGrid = 1e4f;
constexpr float kNoArea = 1e-9f;

void Require(bool condition, const char* rule) {
    if (!condition) throw std::runtime_error(rule);
}

// Takes loose triangles, clockwise from outside, and makes a mesh with shared vertices and normals.
class Surface {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
    };

    // Drops a triangle without area or with two corners in one cell, since its normal could not be
    // normalized. The solids rely on this where a profile touches the axis or a ring has no hole.
    void AddTriangle(Corner a, Corner b, Corner c) {
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(normal) < kNoArea || Cell(a) == Cell(b) || Cell(b) == Cell(c) || Cell(c) == Cell(a)) return;
        const std::array corners{a, b, c};
        for (int index = 0; index < 3; ++index) {
            const auto edge = [&](int step) {
                return glm::normalize(corners[(index + step) % 3].position - corners[index].position);
            };
            // Rounding can push the dot product just past 1, where acos gives NaN, hence the
            // clamp.
            const Face face{glm::normalize(normal), std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.0f, 1.0f))};
            m_corners.emplace_back(corners[index], face.normal);
            m_facesAt[Cell(corners[index])].push_back(face);
        }
    }

    void AddQuad(Corner a, Corner b, Corner c, Corner d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    std::shared_ptr<Mesh> Finish() const {
        auto mesh = std::make_shared<Mesh>();
        // Corners share a vertex only when position, normal and uv all agree. A corner of a box
        // therefore becomes three vertices, one for each face direction.
        std::map<std::array<Key, 3>, uint32_t> known;
        for (const auto& [corner, faceNormal] : m_corners) {
            const Vec3 normal = SmoothNormal(corner, faceNormal);
            const auto [vertex, isNew] = known.try_emplace({Cell(corner), Snap(normal), Snap({corner.uv, 0})});
            if (isNew) vertex->second = mesh->AddVertex(corner.position, normal, corner.uv);
            mesh->indices.push_back(vertex->second);
        }
        return mesh;
    }

private:
    using Key = std::array<int, 3>;
    struct Face {
        Vec3 normal;
        float angle;
    };

    static Key Snap(Vec3 value) {
        return {RoundTo<int>(value.x * kGrid), RoundTo<int>(value.y * kGrid), RoundTo<int>(value.z * kGrid)};
    }
    static Key Cell(const Corner& corner) { return Snap(corner.position); }

    // Averages the faces at this point that lie within the crease angle of the corner's own face.
    // Walls 15 degrees apart, as on a lathe of 24 segments, blend; the sides of a box, 90 degrees
    // apart, stay flat. Weighing by angle keeps the result independent of how a face is cut: two
    // triangles of 45 degrees count as much as one of 90.
    Vec3 SmoothNormal(const Corner& corner, Vec3 faceNormal) const {
        // A trace of the face's own normal keeps the sum from being zero when the angles are tiny.
        Vec3 sum = faceNormal * 1e-6f;
        for (const Face& face : m_facesAt.at(Cell(corner)))
            if (glm::dot(face.normal, faceNormal) > std::cos(glm::radians(kCreaseDegrees)))
                sum += face.normal * face.angle;
        return glm::normalize(sum);
    }

    // Three entries for each triangle kept, with its flat normal; their order becomes the order of
    // the indices.
    std::vector<std::pair<Corner, Vec3>> m_corners;
    std::map<Key, std::vector<Face>> m_facesAt;
};

// Builds upright walls and level caps from points of the plan, [x, z], that run clockwise seen from above.
struct Prism {
    float height;
    Surface surface;

    Surface::Corner Top(Vec2 point) const { return {{point.x, height / 2, point.y}, point + 0.5f}; }
    Surface::Corner Bottom(Vec2 point) const { return {{point.x, -height / 2, point.y}, point + 0.5f}; }
    // The wall looks outward when `from` and `to` follow the clockwise plan. Swapping them turns
    // it to face the other way.
    void AddWall(Vec2 from, Vec2 to) { surface.AddQuad(Top(to), Top(from), Bottom(from), Bottom(to)); }
    void AddCaps(Vec2 a, Vec2 b, Vec2 c) {
        surface.AddTriangle(Top(a), Top(b), Top(c));
        // Runs in reverse, so that the lower cap faces down.
        surface.AddTriangle(Bottom(c), Bottom(b), Bottom(a));
    }
};

// Positive when the three run clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 1) gives 1, and the reverse order
    // gives -1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// An ear is a corner that can be cut off without touching the rest of the outline. Points are
// compared by value, so a repeat of one of the three corners does not block it. A corner on a
// straight line passes too; it is removed from the outline and its flat triangle is dropped by the
// surface.
bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 point) {
               const bool isCorner = point == a || point == b || point == c;
               return !isCorner && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
           });
}

// Cuts off one ear, adding its caps and removing its tip from `outline`. False means that no ear
// was found and nothing was changed.
bool ClipEar(std::vector<Vec2>& outline, Prism& prism) {
    const size_t count = outline.size();
    for (size_t index = 0; index < count; ++index) {
        // Adding `count` before subtracting keeps the unsigned index from wrapping at 0.
        const Vec2 before = outline[(index + count - 1) % count], after = outline[(index + 1) % count];
        if (!IsEar(outline, before, outline[index], after)) continue;
        prism.AddCaps(before, outline[index], after);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(index));
        return true;
    }
    return false;
}

// Yaw 0 points along the second axis and yaw 90 along the first, so the result serves as [x, z] in
// a plan and as [radius, y] in a profile.
Vec2 Heading(float yaw) {
    return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
}

float RadiusAt(const Solids::Ring& ring, float yaw) {
    float radius = ring.radius.Evaluate(yaw);
    if (ring.sides > 0) {
        const float half = 180.0f / ring.sides;
        // The distance to a straight edge, relative to the corners. For four sides `half` is 45:
        // yaw 0 gives cos 45 / cos 45 = 1, and yaw 45, the middle of the edge, gives 0.707.
        radius *= Heading(half).y / Heading(Repeat(yaw, 2 * half) - half).y;
    }
    // Takes away nothing at a crest and the full depth between two: with 5 lobes, yaw 36 makes the
    // cosine -1. Without lobes the cosine stays 1 and the radius is unchanged.
    return radius - ring.lobeDepth * (1 - Heading(yaw * ring.lobes).y) / 2;
}

}  // namespace

std::shared_ptr<Mesh> Solids::Quad::Build() const {
    const auto corner = [&](float u, float v) { return Surface::Corner{{(Vec2(u, v) - 0.5f) * size, 0}, {u, v}}; };
    Surface surface;
    surface.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return surface.Finish();
}

std::shared_ptr<Mesh> Solids::Box::Build() const {
    const float x = size.x / 2, z = size.z / 2;
    return Extrude{{{-x, -z}, {-x, z}, {x, z}, {x, -z}}, size.y}.Build();
}

std::shared_ptr<Mesh> Solids::Sphere::Build() const {
    Lathe lathe{.segments = segments};
    const int rings = std::max(segments / 2, 2);
    // Half a circle from the bottom pole to the top one. The default 24 segments give 12 rings of
    // 15 degrees.
    for (int ring = 0; ring <= rings; ++ring)
        lathe.profile.push_back(Heading(180 - 180.0f * ring / rings) * (diameter / 2));
    auto mesh = lathe.Build();
    // On a ball about the origin the direction of a point is its exact normal, which replaces the
    // averaged one.
    std::ranges::transform(mesh->positions, mesh->normals.begin(), [](Vec3 point) { return glm::normalize(point); });
    return mesh;
}

std::shared_ptr<Mesh> Solids::Torus::Build() const {
    constexpr int kAround = 12;
    Lathe lathe{.segments = segments};
    // Starts at the bottom of the tube, climbs the outer side and returns down the inner one. The
    // last point repeats the first, which closes the tube.
    for (int step = 0; step <= kAround; ++step)
        lathe.profile.push_back(Vec2(radius, 0) + Heading(180 - 360.0f * step / kAround) * (thickness / 2));
    return lathe.Build();
}

std::shared_ptr<Mesh> Solids::Lathe::Build() const {
    Require(profile.size() >= 2 && segments >= 3, "a lathe needs two points and three segments");
    const int rings = static_cast<int>(profile.size()) - 1;
    const auto corner = [&](int segment, int ring) {
        const Vec2 uv = Vec2(segment, ring) / Vec2(segments, rings);
        // The modulo puts the last column exactly on the first, so normals blend across the seam
        // while u still runs on to 1. The negative yaw, with a profile from the bottom up, makes
        // the faces look outward.
        const Vec2 plan = Heading(-360.0f * (segment % segments) / segments) * profile[ring].x;
        return Surface::Corner{{plan.x, profile[ring].y, plan.y}, uv};
    };
    Surface surface;
    for (int ring = 0; ring < rings; ++ring)
        for (int at = 0; at < segments; ++at)
            surface.AddQuad(corner(at, ring), corner(at, ring + 1), corner(at + 1, ring + 1), corner(at + 1, ring));
    return surface.Finish();
}

std::shared_ptr<Mesh> Solids::Extrude::Build() const {
    Require(outline.size() >= 3, "an outline needs three points");
    std::vector<Vec2> points = outline;
    float area = 0;
    // Sums the signed triangles of a fan from the first point. Hollows subtract, so the sign tells
    // the direction of the whole outline, and a counterclockwise one is reversed below.
    for (size_t index = 2; index < points.size(); ++index) area += Turn(points[0], points[index - 1], points[index]);
    if (area < 0) std::ranges::reverse(points);

    // Walls come first because clipping uses up the points. Each clip removes one until three are
    // left for the last caps, or throws.
    Prism prism{height};
    for (size_t index = 0; index < points.size(); ++index)
        prism.AddWall(points[index], points[(index + 1) % points.size()]);
    while (points.size() > 3) Require(ClipEar(points, prism), "the outline crosses itself");
    prism.AddCaps(points[0], points[1], points[2]);
    return prism.surface.Finish();
}

std::shared_ptr<Mesh> Solids::Ring::Build() const {
    Require(steps >= 1 && sector.x < sector.y, "a ring needs a step and a sector that rises");
    const auto yaw = [&](int step) { return Lerp(sector.x, sector.y, static_cast<float>(step) / steps); };
    const auto outside = [&](int step) { return Heading(yaw(step)) * RadiusAt(*this, yaw(step)); };
    // With `inner` 0 these points fall together on the axis, so the second cap triangle and the
    // inner wall vanish.
    const auto inside = [&](int step) { return Heading(yaw(step)) * inner; };
    Prism prism{height};
    for (int step = 0; step < steps; ++step) {
        prism.AddCaps(inside(step), outside(step), outside(step + 1));
        prism.AddCaps(inside(step), outside(step + 1), inside(step + 1));
        prism.AddWall(outside(step), outside(step + 1));
        // Runs against the outer wall, so that it faces the axis.
        prism.AddWall(inside(step + 1), inside(step));
    }
    // A sector short of a full turn is open at both ends and needs walls there.
    if (sector.y - sector.x < 360) {
        prism.AddWall(inside(0), outside(0));
        prism.AddWall(outside(steps), inside(steps));
    }
    return prism.surface.Finish();
}

}  // namespace Tarvok

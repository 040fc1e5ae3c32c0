#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"

namespace Tarvok {

struct Mesh;

// The shapes that meshes are made of, each about the origin. See docs/drawing.md.
// Build throws std::runtime_error on measures that make no solid.
namespace Solids {

// Faces -z.
struct Quad {
    Vec2 size{1};
    TARVOK_FIELDS(size)
    std::shared_ptr<Mesh> Build() const;
};

struct Box {
    Vec3 size{1};
    TARVOK_FIELDS(size)
    std::shared_ptr<Mesh> Build() const;
};

struct Sphere {
    float diameter = 1;
    int segments = 24;
    TARVOK_FIELDS(diameter, segments)
    std::shared_ptr<Mesh> Build() const;
};

// Lies flat.
struct Torus {
    float radius = 1;
    float thickness = 0.25f;
    int segments = 32;
    TARVOK_FIELDS(radius, thickness, segments)
    std::shared_ptr<Mesh> Build() const;
};

// A profile of [radius, y], from the bottom up, turned about y.
struct Lathe {
    std::vector<Vec2> profile;
    int segments = 32;
    TARVOK_FIELDS(profile, segments)
    std::shared_ptr<Mesh> Build() const;
};

// An outline of [x, z] that does not cross itself, given a height.
struct Extrude {
    std::vector<Vec2> outline;
    float height = 1;
    TARVOK_FIELDS(outline, height)
    std::shared_ptr<Mesh> Build() const;
};

// An outline given as a distance from the axis at each yaw, cut to a sector and given a height.
struct Ring {
    Curve radius = Curve::Constant(1);
    int sides = 0;  // of a regular polygon with a corner at yaw 0
    int lobes = 0;  // waves with a crest at yaw 0
    float lobeDepth = 0;
    float inner = 0;
    Vec2 sector{0, 360};
    int steps = 8;
    float height = 1;
    TARVOK_FIELDS(radius, sides, lobes, lobeDepth, inner, sector, steps, height)
    std::shared_ptr<Mesh> Build() const;
};

}  // namespace Solids
}  // namespace Tarvok

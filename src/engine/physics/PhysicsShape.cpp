/*
 * Wraps Bullet's shapes and its single-pair queries behind PhysicsShape. Box and Surface build a
 * LibraryShape, which pairs a Bullet shape with a collision object that Place moves and that
 * Touches and Cast question. The Bullet world holds no objects of its own; it only lends its
 * machinery to tests of one pair at a time. Triangle trees are kept by mesh in Library, so that
 * colliders of one mesh share the costly part.
 */
#include "engine/physics/PhysicsShape.h"

#include <btBulletCollisionCommon.h>

#include <map>

#include "engine/core/Run.h"
#include "engine/render/Mesh.h"

namespace Tarvok {
namespace {

constexpr float kMargin = 0.001f;

btVector3 ToLibrary(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromLibrary(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform At(Vec3 position, const Quat& rotation = kNoRotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToLibrary(position));
}

// A mesh's triangles and their search tree, shared by every collider of that mesh.
struct Triangles {
    // Keeps the mesh alive, so its address, the key in Library's map, cannot pass to another mesh
    // while this entry exists.
    std::shared_ptr<Mesh> source;
    btTriangleMesh list;
    // Refers to the list above, so it must be declared after it to be destroyed first.
    std::unique_ptr<btBvhTriangleMeshShape> tree;

    explicit Triangles(std::shared_ptr<Mesh> mesh) : source(std::move(mesh)) {
        const auto corner = [this](size_t index) { return ToLibrary(source->positions[source->indices[index]]); };
        // Leftover indices that make no whole triangle are dropped: 7 indices give two triangles.
        // Adding to first, rather than subtracting from the size, keeps an empty mesh from
        // wrapping below zero.
        for (size_t first = 0; first + 2 < source->indices.size(); first += 3)
            list.addTriangle(corner(first), corner(first + 1), corner(first + 2));
        tree = std::make_unique<btBvhTriangleMeshShape>(&list, true);
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet allocates these pools up front, and testing one pair at a time needs few entries.
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
}

struct Library {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    // Holds pointers to the three members above, which must therefore be declared before it.
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::map<const Mesh*, std::shared_ptr<Triangles>> triangles;
};

struct TouchResult : btCollisionWorld::ContactResultCallback {
    bool touches = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Those do not count, and one real touch is enough.
        touches |= point.getDistance() <= 0;
        return 0;
    }
};

class LibraryShape final : public PhysicsShape {
public:
    LibraryShape(std::unique_ptr<btCollisionShape> shape, Vec3 centre, std::shared_ptr<Triangles> triangles)
        : m_triangles(std::move(triangles)), m_shape(std::move(shape)), m_centre(centre) {
        m_shape->setMargin(kMargin);
        m_object.setCollisionShape(m_shape.get());
    }

    void Place(Vec3 position, const Quat& rotation) override {
        // The shape is centred on its own origin, so the offset turns with the node: a centre of
        // (1, 0, 0) under a quarter turn about z lies at (0, 1, 0) from the node.
        m_object.setWorldTransform(At(position + rotation * m_centre, rotation));
    }

    bool Touches(PhysicsShape& other) override {
        TouchResult result;
        // The cast holds because both factories below make a LibraryShape.
        Run::Get<Library>().world.contactPairTest(&m_object, &static_cast<LibraryShape&>(other).m_object, result);
        return result.touches;
    }

    std::optional<CastHit> Cast(Vec3 from, Vec3 to, float radius) const override {
        if (radius > 0) {
            const btSphereShape sphere(radius);
            btCollisionWorld::ClosestConvexResultCallback result(ToLibrary(from), ToLibrary(to));
            btCollisionWorld::objectQuerySingle(&sphere, At(from), At(to), &m_object, m_shape.get(),
                                                m_object.getWorldTransform(), result, 0);
            return HitOf(result, glm::distance(from, to));
        }
        btCollisionWorld::ClosestRayResultCallback result(ToLibrary(from), ToLibrary(to));
        btCollisionWorld::rayTestSingle(At(from), At(to), &m_object, m_shape.get(), m_object.getWorldTransform(),
                                        result);
        return HitOf(result, glm::distance(from, to));
    }

private:
    template <class Result>
    static std::optional<CastHit> HitOf(const Result& result, float length) {
        if (!result.hasHit()) return std::nullopt;
        // The library gives the hit as a fraction of the way, so 0.25 of a cast of length 8 is a
        // distance of 2. The collider stays null for PhysicsWorld::Cast to fill in.
        return CastHit{nullptr, FromLibrary(result.m_hitPointWorld),
                       glm::normalize(FromLibrary(result.m_hitNormalWorld)), result.m_closestHitFraction * length};
    }

    // Declared before m_shape, so that the tree a scaled surface points to is destroyed after it.
    std::shared_ptr<Triangles> m_triangles;
    std::unique_ptr<btCollisionShape> m_shape;
    Vec3 m_centre;
    // Mutable because Bullet's queries take a non-const object even from the const Cast.
    mutable btCollisionObject m_object;
};

}  // namespace

std::unique_ptr<PhysicsShape> PhysicsShape::Box(Vec3 centre, Vec3 size) {
    // Bullet wants half the size: a box 2 wide is made with 1.
    return std::make_unique<LibraryShape>(std::make_unique<btBoxShape>(ToLibrary(size / 2.0f)), centre, nullptr);
}

std::unique_ptr<PhysicsShape> PhysicsShape::Surface(const std::shared_ptr<Mesh>& mesh, Vec3 scale) {
    std::shared_ptr<Triangles>& triangles = Run::Get<Library>().triangles[mesh.get()];
    if (!triangles) triangles = std::make_shared<Triangles>(mesh);
    // A thin wrapper that scales the shared tree, so colliders of different scales need no tree of
    // their own.
    auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(triangles->tree.get(), ToLibrary(scale));
    return std::make_unique<LibraryShape>(std::move(scaled), Vec3(0), triangles);
}

}  // namespace Tarvok

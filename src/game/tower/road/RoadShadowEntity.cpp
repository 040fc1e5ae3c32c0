/*
 * Lays a flat, scaled-down-in-height copy of one tower floor just above the floor beneath it.
 * Refresh asks RoadHelper for the floor's pieces, and only when all of them are there does it take
 * a mesh for the current brick and copy height and turn from the first piece. ShadowMesh builds
 * that mesh once per brick id and shares it between shadows.
 */
#include "game/tower/road/RoadShadowEntity.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/entity/EntityComponent.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/GameHelper.h"
#include "game/tower/road/RoadEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

constexpr float kDrop = Constant::Player::SpaceBetweenRoadGroup / 2 + 0.03f;
constexpr float kFlatness = 0.001f;

struct ShadowMeshes {
    std::map<int, std::shared_ptr<Mesh>> byBrick;
};

// A whole floor of the stage's brick, seen from its first piece.
std::shared_ptr<Mesh> ShadowMesh(const RoadHelper& road) {
    // A reference into the map, so the assignment further down also fills the cache; a brick seen
    // for the first time starts with an empty slot.
    std::shared_ptr<Mesh>& ring = Run::Get<ShadowMeshes>().byBrick[road.BrickID()];
    if (ring) return ring;
    std::vector<Mesh::Part> parts;
    for (int piece = 0; piece < road.RoadNeedRoadEntityCount(); ++piece) {
        // With 4 pieces the yaws are the brick's offset plus 0, 90, 180 and 270 degrees.
        const float yaw = road.BrickAngleOffset() + 360.0f / road.RoadNeedRoadEntityCount() * piece;
        parts.push_back({road.GetMesh(road.BrickID()), glm::mat4_cast(Euler({0, yaw, 0}))});
    }
    ring = Mesh::Combine(parts);
    ring->name = fmt::format("{}Mesh", road.BrickID());
    return ring;
}

}  // namespace

void RoadShadowEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    const std::shared_ptr<RoadShadowEntityData> data = DataAs<RoadShadowEntityData>();
    if (!data) return;
    GameEntry::Entity().AttachEntity(Id(), Constant::EntitySerialId::NewSceneObject, RoadHelper::Instance()->GetNode());
    GetNode()->SetName(fmt::format("[ShadowEntity{}]", Id()));
    // Refresh can return without setting a mesh, so clearing it first keeps the shadow invisible
    // until the floor is complete.
    GetComponent<MeshRenderer>()->mesh = nullptr;
    Refresh(data->CurrentLevel);
}

void RoadShadowEntity::Refresh(int currentLevel) {
    const RoadHelper& road = *RoadHelper::Instance();
    const std::vector<RoadEntity*> pieces = road.PiecesOf(currentLevel);
    // PiecesOf leaves out pieces that have no entity yet, so a short list means the floor is
    // incomplete, and its first piece may not even exist.
    if (std::ssize(pieces) < road.RoadNeedRoadEntityCount()) return;
    const Node& roadEntity = *pieces.front()->GetNode();
    const float scale = road.GetLevelScale(currentLevel) / GameHelper::Instance().BaseFloorScale();
    GetComponent<MeshRenderer>()->mesh = ShadowMesh(road);
    GetNode()->SetLocalScale({scale, kFlatness, scale});
    GetNode()->SetLocalPosition({0, roadEntity.LocalPosition().y - kDrop, 0});
    GetNode()->SetLocalRotation(roadEntity.LocalRotation());
}

int EntityExtension::ShowRoadShadow(std::shared_ptr<RoadShadowEntityData> data, int priority) {
    return ShowEntity<RoadShadowEntity>("RoadEntity", std::move(data), priority);
}

}  // namespace Tarvok

#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "game/framework_layer/Entity.h"
#include "game/tower/road/TowerRules.h"

namespace Tarvok {

class MeshRenderer;
class Rigidbody;

// A piece that is shown.
class RoadEntityData : public RecycleData<RoadEntityData> {
public:
    static constexpr int kTypeId = 2201;

    using RecycleData::RecycleData;
    static std::shared_ptr<RoadEntityData> Spawn(int meshId, Node* parent, const RoadCacheData& piece, bool isLastFloor,
                                                 int currentLevel);

    int MeshId = 0;
    int CurrentLevel = 0;
    Ref<Node> Parent;
    bool IsLastFloor = false;
    bool IsObs = false;
    float EntityAngle = 0;
    Color WallCol{0};
};

// One piece of a floor. It decides what a touch of the ball means: a broken floor, the grace time, or death.
class RoadEntity final : public Entity, public ContactListener {
public:
    bool IsObstacle() const { return m_IsObstacle; }

    // A black piece stays black.
    void SetColor(Color baseColor);
    // Flies off the tower, and is hidden a moment later.
    void BreakRoadProcess();

    void OnContactBegin(Collider& other) override;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(const UserData& userData) override;
    void RefreshMesh(std::shared_ptr<Mesh> mesh);
    void ResetState();
    void Refresh();
    void SetRoadShadow();

    void Smash(int score);
    void SetBallPos() const;
    void BallHitObs();
    void OnScale();

    std::shared_ptr<RoadEntityData> m_CachedData;
    Ref<Rigidbody> m_Rigidbody;
    Ref<MeshCollider> m_MeshCollider;
    Ref<MeshRenderer> m_renderer;
    bool m_IsObstacle = false;
    int MeshId = 0;
    int CurrentLevel = 0;
    bool m_IsScale = false;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowRoad(std::shared_ptr<RoadEntityData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok

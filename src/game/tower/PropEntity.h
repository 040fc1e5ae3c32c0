#pragma once

#include <memory>
#include <vector>

#include "game/framework_layer/Entity.h"
#include "game/tower/road/TowerRules.h"

namespace Tarvok {

class ParticleSystem;
struct BattleEventArgs;

class PropEntityData : public RecycleData<PropEntityData> {
public:
    static constexpr int kTypeId = 2500;

    using RecycleData::RecycleData;
    static std::shared_ptr<PropEntityData> Spawn(int typeId, PropType propId, float posAngel, int floorLevel);

    PropType PropId = PropType::Time;
    float PosAngel = 0;
    int CurrentLevel = 0;
};

// A collectible at the edge of a floor. Once its floor has broken, it is picked up if it comes round to the ball soon.
class PropEntity final : public Entity {
public:
    void Bind(Binder& binder) override;
    void OnReachFloor();
    void OnGet();
    // Starts the model's spin.
    void DoRotate();

private:
    void OnShow(const UserData& userData) override;
    void OnHide(const UserData& userData) override;
    void BattleEvent(const BattleEventArgs& e);
    void Place(float posAngel);
    void PointOutInGuide() const;
    void TryToGet();
    void GrantReward() const;
    void Burst();
    Routine Watch();
    int FloorsPassed() const;

    PropType PropId = PropType::Time;
    float Angle = 0;  // on the tower
    int CurrentLevel = 0;
    bool Watching = false;
    bool IsGet = false;
    Ref<Node> MainModel;
    std::vector<Ref<Node>> SubModel;
    std::vector<Ref<ParticleSystem>> GetParticle;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowProp(std::shared_ptr<PropEntityData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok

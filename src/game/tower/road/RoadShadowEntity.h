#pragma once

#include <memory>

#include "game/framework_layer/Entity.h"

namespace Tarvok {

class RoadShadowEntityData : public EntityData {
public:
    static constexpr int kTypeId = 2400;

    RoadShadowEntityData(int entityId, int typeId, int currentLevel)
        : EntityData(entityId, typeId), CurrentLevel(currentLevel) {}

    int CurrentLevel;
};

// A flat copy of a floor, lying on the floor below.
class RoadShadowEntity final : public Entity {
public:
    // Takes the shape, size and turn of that floor; nothing happens until all of its pieces are shown.
    void Refresh(int currentLevel);

private:
    void OnShow(const UserData& userData) override;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowRoadShadow(std::shared_ptr<RoadShadowEntityData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok

#pragma once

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

}  // namespace Tarvok

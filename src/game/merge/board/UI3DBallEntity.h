#pragma once

#include <memory>
#include <string>

#include "game/framework_layer/Entity.h"

namespace Tarvok {

// A ball's model outside the tower. Its entity type is the ball's id.
class UI3DBallData : public EntityData {
public:
    static constexpr int kHomeDisplay = 0;

    UI3DBallData(int entityId, int typeId, int ballId, int ballType, int parentEntityId)
        : EntityData(entityId, typeId), BallId(ballId), BallType(ballType), ParentEntityId(parentEntityId) {}

    const int BallId;
    const int BallType;
    int ParentEntityId;
    std::string NameLayerMask = "3DUI";
};

// The ball to play with, as the home screen shows it.
class UI3DBallEntity : public Entity {
public:
    int BallId() const { return balldata->BallId; }
    int BallType() const { return balldata->BallType; }

protected:
    void OnShow(const UserData& userData) override;

private:
    std::shared_ptr<UI3DBallData> balldata;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowUIUserBall(std::shared_ptr<UI3DBallData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok

#pragma once

#include <memory>
#include <string_view>

#include "framework/entity/EntityComponent.h"

namespace Tarvok {

class BallData;
class BaseHudData;
class Entity;
class EntityData;
class PropData;
class PropEntityData;
class RoadEntityData;
class RoadShadowEntityData;
class SceneObjectEntityData;
class TimeHudData;
class UI3DBallData;
class UIBallData;
class UIBallShopData;
class UICardShopData;
class UICellData;
class UIEffectData;

// Shows the game's entities by their rows of the Entity table.
namespace EntityExtension {

// -3, -4, -5 and so on for the whole run; -1 and -2 are in Constant::EntitySerialId.
int GenerateSerialId();

// Every show gives the entity's id, or 0 when there is no data or no such row. It completes in a later frame.
int ShowEntity(EntityLogicType logicType, std::string_view entityGroup, int priority, std::shared_ptr<EntityData> data);
template <class Logic>
int ShowEntity(std::string_view entityGroup, std::shared_ptr<EntityData> data, int priority = 0) {
    return ShowEntity(EntityLogicType::Of<Logic>(), entityGroup, priority, std::move(data));
}

int ShowSceneObject(std::shared_ptr<SceneObjectEntityData> data, int priority = 0);
int ShowPropCloudObject(std::shared_ptr<PropData> data, int priority = 0);
int ShowRoad(std::shared_ptr<RoadEntityData> data, int priority = 0);
int ShowRoadShadow(std::shared_ptr<RoadShadowEntityData> data, int priority = 0);
int ShowProp(std::shared_ptr<PropEntityData> data, int priority = 0);
int ShowBall(std::shared_ptr<BallData> data, int priority = 0);
int ShowUICell(std::shared_ptr<UICellData> data, int priority = 0);
int ShowUIBall(std::shared_ptr<UIBallData> data, int priority = 0);
int ShowUIUserBall(std::shared_ptr<UI3DBallData> data, int priority = 0);
int ShowUIBallShop(std::shared_ptr<UIBallShopData> data, int priority = 0);
int ShowUICardShop(std::shared_ptr<UICardShopData> data, int priority = 0);
int ShowTimeHud(std::shared_ptr<TimeHudData> data, int priority = 0);
int ShowBaseHud(std::shared_ptr<BaseHudData> data, int priority = 0);
int ShowUIEffect(std::shared_ptr<UIEffectData> data, int priority = 0);

// Does nothing for null, or for an entity that is hidden already.
void HideEntity(const Entity* entity);
// Under the owner's root when the path is empty or leads nowhere.
void AttachEntity(const Entity* entity, int ownerId, std::string_view parentTransformPath = {},
                  const UserData& userData = {});
// Null when no such entity is shown.
Entity* GetGameEntity(int entityId);

}  // namespace EntityExtension
}  // namespace Tarvok

#pragma once

#include <memory>
#include <string_view>

#include "framework/entity/EntityComponent.h"

namespace Tarvok {

class Entity;
class EntityData;
class UIEffectData;

// Shows the game's entities by their rows of the Entity table. Each kind of entity declares its own show beside it, in
// this namespace.
namespace EntityExtension {

// -3, -4, -5 and so on for the whole run; -1 and -2 are in Constant::EntitySerialId.
int GenerateSerialId();

// Every show gives the entity's id, or 0 when there is no data or no such row. It completes in a later frame.
int ShowEntity(EntityLogicType logicType, std::string_view entityGroup, int priority, std::shared_ptr<EntityData> data);
template <class Logic>
int ShowEntity(std::string_view entityGroup, std::shared_ptr<EntityData> data, int priority = 0) {
    return ShowEntity(EntityLogicType::Of<Logic>(), entityGroup, priority, std::move(data));
}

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

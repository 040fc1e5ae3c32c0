/*
 * Connects the game's entity data with the entity component: a type id leads to a table row, the
 * row to an asset, and the entity is shown under the id its data carries. That same id later
 * serves to find, attach or hide it.
 */
#include "game/framework_layer/EntityExtension.h"

#include "engine/core/Log.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/framework_layer/Entity.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/AssetRows.h"

namespace Tarvok::EntityExtension {
namespace {

struct SerialIds {
    int s_SerialId = Constant::EntitySerialId::Ball;
};

}  // namespace

int GenerateSerialId() {
    // Decrements before returning, so the starting value, the ball's own id, is never given out.
    return --Run::Get<SerialIds>().s_SerialId;
}

int ShowEntity(EntityLogicType logicType, std::string_view entityGroup, int priority,
               std::shared_ptr<EntityData> data) {
    if (!data) {
        Log::Warning("Data is invalid.");
        // Generated ids are negative, so 0 cannot be mistaken for one.
        return 0;
    }
    const DREntity* row = GameEntry::DataTable().GetDataRow<DREntity>(data->TypeId());
    if (!row) {
        Log::Warning("Can not load entity id '{}' from data table.", data->TypeId());
        return 0;
    }
    GameEntry::Entity().ShowEntity(data->Id(), logicType, AssetUtility::GetEntityAsset(row->AssetName), entityGroup,
                                   priority, data);
    return data->Id();
}

void HideEntity(const Entity* entity) {
    if (entity && entity->IsShown()) GameEntry::Entity().HideEntity(entity->Id());
}

void AttachEntity(const Entity* entity, int ownerId, std::string_view parentTransformPath, const UserData& userData) {
    const Entity* owner = GetGameEntity(ownerId);
    // The parent stays null when the owner is not shown, the path is empty or Find fails; the
    // attach call is made all the same.
    Node* parent = owner && !parentTransformPath.empty() ? owner->GetNode()->Find(parentTransformPath) : nullptr;
    GameEntry::Entity().AttachEntity(entity->Id(), ownerId, parent, userData);
}

Entity* GetGameEntity(int entityId) {
    return GameEntry::Entity().GetEntity<Entity>(entityId);
}

}  // namespace Tarvok::EntityExtension

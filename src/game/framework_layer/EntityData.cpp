/*
 * Keeps every record in DataIdDict for good and moves only its id between the active and inactive
 * lists, creating a record when none is parked.
 */
#include "game/framework_layer/EntityData.h"

#include "game/framework_layer/EntityExtension.h"

namespace Tarvok {

std::shared_ptr<EntityData> EntityDataPool::Spawn(int typeId) {
    if (InactiveData.empty()) {
        const int entityId = EntityExtension::GenerateSerialId();
        DataIdDict[entityId] = Creat(entityId, typeId);
        InactiveData.push_back(entityId);
    }
    const std::shared_ptr<EntityData>& data = DataIdDict.at(InactiveData.front());
    InactiveData.pop_front();
    ActiveData.push_back(data->m_Id);
    data->m_TypeId = typeId;
    return data;
}

void EntityDataPool::Despawn(int entityId) {
    // Only an active id is parked, since an id queued twice would give one record to two users.
    if (std::erase(ActiveData, entityId) > 0) InactiveData.push_back(entityId);
}

void EntityDataPool::DespawnAll() {
    InactiveData.insert(InactiveData.end(), ActiveData.begin(), ActiveData.end());
    ActiveData.clear();
}

}  // namespace Tarvok

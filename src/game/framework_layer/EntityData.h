#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Run.h"

namespace Tarvok {

// What an entity is handed when it is shown. Always held by std::shared_ptr.
class EntityData {
public:
    // Against the entity's parent.
    Vec3 Position{0};
    Quat Rotation = kNoRotation;

    EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}
    virtual ~EntityData() = default;

    int Id() const { return m_Id; }
    // The row of the Entity table.
    int TypeId() const { return m_TypeId; }

private:
    friend class EntityDataPool;

    int m_Id;
    int m_TypeId;
};

// The records of one RecycleData class. The one that has waited longest is used first.
class EntityDataPool {
public:
    using Factory = std::shared_ptr<EntityData> (*)(int entityId, int typeId);

    explicit EntityDataPool(Factory factory) : Creat(factory) {}

    std::shared_ptr<EntityData> Spawn(int typeId);
    void Despawn(int entityId);
    void DespawnAll();

private:
    Factory Creat;
    std::vector<int> ActiveData;
    std::deque<int> InactiveData;
    std::unordered_map<int, std::shared_ptr<EntityData>> DataIdDict;
};

// Entity data that is reused. A record keeps its entity id for life, and its other values until they are overwritten.
// T needs a public constructor from (entityId, typeId): `using RecycleData::RecycleData;`.
template <class T>
class RecycleData : public EntityData {
public:
    using EntityData::EntityData;

    static std::shared_ptr<T> Spawn(int typeId) { return std::static_pointer_cast<T>(Run::Get<Pool>().Spawn(typeId)); }
    // A record that is unknown or already parked is left alone.
    static void Despawn(int entityId) { Run::Get<Pool>().Despawn(entityId); }
    static void Despawn(const std::shared_ptr<T>& data) { Despawn(data->Id()); }
    static void DespawnAll() { Run::Get<Pool>().DespawnAll(); }

private:
    struct Pool : EntityDataPool {
        Pool() : EntityDataPool(CreatNew) {}
    };

    static std::shared_ptr<EntityData> CreatNew(int entityId, int typeId) {
        return std::make_shared<T>(entityId, typeId);
    }
};

}  // namespace Tarvok

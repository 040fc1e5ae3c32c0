#pragma once

#include <memory>

#include "framework/entity/EntityLogic.h"
#include "game/framework_layer/EntityData.h"

namespace Tarvok {

class Animator;

// The base of every entity of the game. Overrides call the base's operation first.
//
//     void RoadEntity::OnShow(const UserData& userData) {
//         Entity::OnShow(userData);
//         m_data = DataAs<RoadEntityData>();
class Entity : public EntityLogic {
public:
    // The animator on its root, if any.
    Ref<Animator> CachedAnimation;

protected:
    void OnInit(const UserData& userData) override;
    // Takes the data, names the node after the id and puts it where the data says.
    void OnShow(const UserData& userData) override;

    // The data of the current show; null when it is of another class.
    template <class Data>
    std::shared_ptr<Data> DataAs() const {
        return std::dynamic_pointer_cast<Data>(m_EntityData);
    }

private:
    std::shared_ptr<EntityData> m_EntityData;
};

}  // namespace Tarvok

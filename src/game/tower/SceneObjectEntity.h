#pragma once

#include <memory>

#include "game/framework_layer/Entity.h"
#include "game/shell/Constant.h"

namespace Tarvok {

class Animator;

class SceneObjectEntityData : public EntityData {
public:
    static constexpr int kTypeId = 2100;

    explicit SceneObjectEntityData(int entityId = Constant::EntitySerialId::NewSceneObject, int typeId = kTypeId)
        : EntityData(entityId, typeId) {}
};

class PropData : public EntityData {
public:
    using EntityData::EntityData;
};

// Scenery beside the tower, with no behaviour of its own.
class PropCloudEntity final : public Entity {};

// The root of the tower and all around it. It is shown once, and switched off while the player is at home.
class SceneObjectEntity final : public Entity {
public:
    // Null until it is shown.
    static SceneObjectEntity* Instance();
    void Bind(Binder& binder) override;

    void SetInvincibleMask(bool active) { InvincibleMask->SetActive(active); }
    // Covers a rebuild of the tower, and fades the new one in.
    void FadeIn();

private:
    void OnShow(const UserData& userData) override;

    Ref<Node> InvincibleMask;
    Ref<Animator> Curtain;  // covers a rebuild
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowSceneObject(std::shared_ptr<SceneObjectEntityData> data, int priority = 0);
int ShowPropCloudObject(std::shared_ptr<PropData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok

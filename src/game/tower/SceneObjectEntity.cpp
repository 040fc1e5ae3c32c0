/*
 * Shows the root of the tower and the scenery beside it, and finds the root again by its fixed
 * entity id, so no pointer to it is kept here. The root handles its invincible mask and the
 * curtain over a rebuild, while a small component moves its own node along with the camera.
 */
#include "game/tower/SceneObjectEntity.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "framework/entity/EntityComponent.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

// Keeps its node level with the camera, so that a short pole serves a tower of any height.
class KeepLevelWithCamera final : public Component {
    void Update() override {
        const Camera* camera = GameEntry::MainCamera();
        if (!camera) return;
        Vec3 position = GetNode()->Position();
        // Only the height follows the camera; x and z stay as they were placed.
        position.y = camera->GetNode()->Position().y;
        GetNode()->SetPosition(position);
    }
};

TARVOK_COMPONENT(KeepLevelWithCamera)

SceneObjectEntity* SceneObjectEntity::Instance() {
    return GameEntry::Entity().GetEntity<SceneObjectEntity>(Constant::EntitySerialId::NewSceneObject);
}

TARVOK_COMPONENT(SceneObjectEntity)

void SceneObjectEntity::FadeIn() {
    Curtain->Play("Lift");
}

void SceneObjectEntity::Bind(Binder& binder) {
    Entity::Bind(binder);
    TARVOK_BIND(binder, InvincibleMask, Curtain);
}

void SceneObjectEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    // Each showing starts with the mask off, whatever state the template or an earlier showing
    // left it in.
    SetInvincibleMask(false);
}

int EntityExtension::ShowSceneObject(std::shared_ptr<SceneObjectEntityData> data, int priority) {
    return ShowEntity<SceneObjectEntity>("SceneObjectEntity", std::move(data), priority);
}

int EntityExtension::ShowPropCloudObject(std::shared_ptr<PropData> data, int priority) {
    return ShowEntity<PropCloudEntity>("SceneObjectEntity", std::move(data), priority);
}

}  // namespace Tarvok

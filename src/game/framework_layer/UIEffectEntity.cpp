/*
 * Shows a particle effect as an entity: ShowUIEffect hands the data to ShowEntity, and OnShow
 * places the node by it.
 */
#include "game/framework_layer/UIEffectEntity.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework_layer/EntityExtension.h"

namespace Tarvok {

void UIEffectEntity::OnInit(const UserData& userData) {
    Entity::OnInit(userData);
    Particl = GetComponent<ParticleSystem>();
    // An entity without a particle system is accepted. The end of the effect is only logged.
    if (Particl) Particl->onStopped.Connect(this, [] { Log::Info("OnParticleSystemStopped"); });
}

void UIEffectEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    // With other data, the node stays where it is.
    if (const auto data = DataAs<UIEffectData>()) GetNode()->SetPosition(data->Position);
}

int EntityExtension::ShowUIEffect(std::shared_ptr<UIEffectData> data, int priority) {
    return ShowEntity<UIEffectEntity>("UIEffect", std::move(data), priority);
}

}  // namespace Tarvok

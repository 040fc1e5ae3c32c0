#include "game/framework_layer/UIEffectEntity.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace Tarvok {

void UIEffectEntity::OnInit(const UserData& userData) {
    Entity::OnInit(userData);
    Particl = GetComponent<ParticleSystem>();
    if (Particl) Particl->onStopped.Connect(this, [] { Log::Info("OnParticleSystemStopped"); });
}

void UIEffectEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    if (const auto data = DataAs<UIEffectData>()) GetNode()->SetPosition(data->Position);
}

}  // namespace Tarvok

#pragma once

#include "game/framework_layer/Entity.h"

namespace Tarvok {

class ParticleSystem;

// Where an effect plays, in the world.
class UIEffectData : public EntityData {
public:
    int OrderInLayer = 0;

    UIEffectData(int entityId, int typeId, Vec3 pos) : EntityData(entityId, typeId) { Position = pos; }
};

// A particle effect over the interface.
class UIEffectEntity : public Entity {
protected:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;

private:
    Ref<ParticleSystem> Particl;
};

}  // namespace Tarvok

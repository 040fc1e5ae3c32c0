#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Tarvok {

class ParticleSystem;

// The platform under the last floor: decides that a stage is passed and celebrates it.
class FinishStageTrigger final : public Component, public ContactListener {
public:
    static constexpr const char* kColliderName = "FinishStage";

    // The looping sound of the fireworks, while it plays.
    static std::optional<int>& soundserialId();

    // Passes the stage, unless floors are left outside endless play, it is passed already or the ball is dead.
    void Finish();
    void SetParticleSystemActive(bool active);

    void OnContactBegin(Collider& other) override;
    void Bind(Binder& binder) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool CanFinish() const;
    void PlayFireworks();
    void PlaceEndlessFireworks();

    Ref<ParticleSystem> m_fireworks;
    std::vector<Ref<ParticleSystem>> Explosion;
};

}  // namespace Tarvok

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework_layer/EntityData.h"

namespace Tarvok {

class BallEntity;
class MeshRenderer;

// For a decal that is shown as an entity, not projected.
class DecalData : public EntityData {
public:
    using EntityData::EntityData;
};

// Fades a projected decal out, one step of alpha a frame.
class DecalFade : public Component {
protected:
    void Start() override;
    virtual void OnFaded() = 0;
    MeshRenderer& Surface() const;

    int aph = 0;
    Color _color = kWhite;

private:
    void Update() override;

    bool IsFade = false;
};

// A splat that the ball has left. It is destroyed when it has faded, or comes back after being switched off.
class DecalController final : public DecalFade {
public:
    // Every splat there is, oldest first.
    static const std::vector<Ref<DecalController>>& DecalControllerList();

    void SetColor(Color color);
    void StopBallFeiJianEffect();

    void Bind(Binder& binder) override;

private:
    void Awake() override;
    void OnDisable() override { aph = 0; }
    void OnDestroy() override;
    void OnFaded() override { GetNode()->Destroy(); }

    Ref<BallEntity> m_BallEntity;
};

// For a decal template that fades from its own colour and then switches itself off.
class DecalControl final : public DecalFade {
public:
    void SetColor();
    void SetCallback(Owner owner, std::function<void()> callback);

private:
    void Start() override;
    void OnFaded() override;

    Owner m_callbackOwner;
    std::function<void()> m_callback;
};

}  // namespace Tarvok

#pragma once

#include <memory>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/framework_layer/Entity.h"

namespace Tarvok {

class Collider;
class EffectController;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
enum class BallSoundSlot;
struct BattleEventArgs;

// (Constant::EntitySerialId::Ball, the ball's id).
class BallData : public EntityData {
public:
    using EntityData::EntityData;
};

// The player's ball: bounces on the top floor, falls while the player presses, and takes the camera down with it.
// What happens when it meets a floor is up to RoadEntity.
class BallEntity final : public Entity {
public:
    // Null while no ball is shown.
    static BallEntity* Instance();
    // The ball's z: it plays in front of the axis, further out on a larger floor.
    static float zOffset();
    static void RefreshZOffset();
    // A sound of the player's current ball.
    static std::optional<int> PlaySound(BallSoundSlot slot, float pitch = 1, float volume = 1, bool isLoop = false);

    // The height that it bounces from goes down to that of a floor that breaks.
    void LowerBounceBase(float height) { LastDiePos = std::min(LastDiePos, height); }
    int ReviveTimes = 0;

    bool Dead() const { return m_dead; }
    // The lowest it has been, which the camera follows.
    float BeadBallPosition() const;

    // Back to the top of the tower, with the camera.
    void ResetBall();
    // The press, or the release.
    void MoveUp(bool isMove);
    void SetVelocityZero();
    void ResetVelocity();
    // A black piece has stopped it: the player must let go within the grace time.
    void BallHitObstacle();
    // A floor has broken under it.
    void ResetHitState();

    // The death, with the revive offer or the result; and only the look of it.
    void OnDie();
    void BallDieEffect();
    void OnRevive();
    // Forgets the press that an advertisement has interrupted.
    void AfterLookAD();

    // Shows or hides the sphere and its trail.
    void SetBallActive(bool active);
    void PlayInvincibleEffect(bool play);
    // The splash of a landing.
    void PlayFeiJianEffect(bool play);
    void PlayDieEffect(bool play);

private:
    using Effects = std::vector<Ref<ParticleSystem>>;

    // The height it bounces from: that of the last broken floor.
    float LastDiePos = 0;

    // BallEntity.cpp
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(const UserData& userData) override;
    void FixedUpdate() override;
    void BattleEvent(const BattleEventArgs& e);

    // BallMotion.cpp
    void Update() override;
    void ReadPointer();
    void JumpTween();
    void WaitForRelease();
    void Land();
    void StartFalling();
    void FinishTap();
    void RenewContacts();
    void SetHeight(float height);
    // The body's scale shapes the collider as well, which the tower's measures count on; the sphere shows `look`.
    void SetShape(Vec3 body, Vec3 look);

    // BallEffects.cpp
    void FindEffects();
    void AddDecal();
    void ShowCloseCall();

    Ref<Node> m_SphereTrans;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Collider> m_Collider;
    Ref<EffectController> m_MFXEffectController;
    Ref<TrailRenderer> Trail;
    Effects DieEffect;
    Effects FeiJianEffect;
    Effects InvincibleTrailEffect;
    Effects InvincibleStartEffect;
    Vec3 m_templateSphereScale{1};
    Vec3 m_OriginalScale{1};  // of the sphere, at the size of the current ball
    float OriginTrailWidth = 0;
    Color m_mainColor = kWhite;
    std::optional<int> invincibleSoundId;
    bool m_SphereTransActive = true;

    float _minPosition = 0;     // the lowest that a tap has taken it
    double _obstacleTime = -1;  // of the last black piece or broken floor
    double _initTime = -1;      // at which the grace time began
    double _lastIdle = 0;       // of the last landing
    double _idleTime = 0;       // from which the bounce is measured
    bool _initBall = false;     // just released: its landing leaves no splat
    bool _clicked = false;      // the player is pressing
    bool _moveing = false;      // falling, with nothing met yet in this press
    bool _missed = false;       // the grace time is running
    bool m_dead = false;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowBall(std::shared_ptr<BallData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok

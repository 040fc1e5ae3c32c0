/*
 * Plays the ball's sounds, particles and trail, and marks the floor where it lands. FindEffects
 * has to run before the rest, because it collects the effect lists, the trail and the splash
 * colour from the sphere, and starts the load of the decal shared by all balls. AddDecal looks for
 * the floor under the ball, leaves a splash there and also finishes the stage when that floor is
 * the finish platform.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Decal.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/ResourceComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/player/PlayerService.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/AssetRows.h"
#include "game/tower/FinishStageTrigger.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/ball/Decals.h"
#include "game/tower/screens/PowerForms.h"

namespace Tarvok {
namespace {

constexpr int kDecalTypeId = 2300;
constexpr const char* kFloorLayer = "Road";
// The ray starts 0.2 above the ball's position and is 1 long, so it finds a floor from 0.2 above
// that position to 0.8 below it.
constexpr float kRayLift = 0.2f;
constexpr float kRayLength = 1;
constexpr float kSplashDrop = 0.1f;

// Loaded once, for every ball.
struct SharedDecal : Object {
    void Load() {
        const DREntity* row = GameEntry::DataTable().GetDataRow<DREntity>(kDecalTypeId);
        // A decal that is already loaded is kept. If the table has no row, source stays null and
        // landings leave no splash.
        if (source || !row) return;
        GameEntry::Resource().LoadAsset<Template>(this, AssetUtility::GetEntityAsset(row->AssetName),
                                                  [this](std::shared_ptr<Template> loaded) { source = loaded; });
    }

    std::shared_ptr<Template> source;
};

// Lists the nested systems too. PlayFeiJianEffect takes the front of its list, so the node
// "feijian" must hold at least one system.
std::vector<Ref<ParticleSystem>> EffectsUnder(const Node& sphere, std::string_view name) {
    const std::vector<ParticleSystem*> systems = sphere.Require(name)->GetComponentsInChildren<ParticleSystem>();
    return {systems.begin(), systems.end()};
}

void PlayOrStop(const std::vector<Ref<ParticleSystem>>& effects, bool play) {
    for (const Ref<ParticleSystem>& effect : effects) {
        if (play)
            effect->Play(Children::Exclude);
        else
            effect->Stop(Children::Exclude);
    }
}

}  // namespace

std::optional<int> BallEntity::PlaySound(BallSoundSlot slot, float pitch, float volume, bool isLoop) {
    return SoundExtension::PlayBallSound(PlayerService::Instance().GetCurrentBallId(), slot, pitch, volume, isLoop);
}

void BallEntity::FindEffects() {
    Trail = m_SphereTrans->Require("Trail_1")->GetComponent<TrailRenderer>();
    OriginTrailWidth = Trail->widthMultiplier;
    DieEffect = EffectsUnder(*m_SphereTrans, "Die");
    FeiJianEffect = EffectsUnder(*m_SphereTrans, "feijian");
    InvincibleTrailEffect = EffectsUnder(*m_SphereTrans, "Trail_2");
    InvincibleStartEffect = EffectsUnder(*m_SphereTrans, "Invincible");
    // Taken from the splash particles, so that the decals AddDecal leaves have the same colour.
    m_mainColor = m_SphereTrans->Require("feijian/shuidi")->GetComponent<ParticleSystem>()->startColor;
    Run::Get<SharedDecal>().Load();
}

// The sphere keeps its scale, which the death burst under it takes on.
void BallEntity::SetBallActive(bool active) {
    m_SphereTransActive = active;
    m_SphereTrans->SetLocalScale(m_OriginalScale);
    // Only the renderer is switched, not the sphere's node, so the effects beneath it can still
    // play while the ball is unseen.
    m_SphereTrans->GetComponent<MeshRenderer>()->SetEnabled(active);
    Trail->SetActive(active);
}

void BallEntity::PlayDieEffect(bool play) {
    PlayOrStop(DieEffect, play);
}

void BallEntity::PlayFeiJianEffect(bool play) {
    // The first system is moved to just below the ball at each play; stopping leaves it where it
    // is.
    if (play) FeiJianEffect.front()->GetNode()->SetPosition(GetNode()->Position() - kUp * kSplashDrop);
    PlayOrStop(FeiJianEffect, play);
}

void BallEntity::PlayInvincibleEffect(bool play) {
    if (play) {
        PlaySound(BallSoundSlot::FireStart);
        // The loop starts only when no id is held, so calling this again while invincible does not
        // lay a second loop over the first. The id is kept because stopping the loop needs it.
        if (!invincibleSoundId) invincibleSoundId = PlaySound(BallSoundSlot::FireLoop, 1, 1, true);
    } else {
        SoundExtension::StopSound(invincibleSoundId);
    }
    PlayOrStop(InvincibleStartEffect, play);
    PlayOrStop(InvincibleTrailEffect, play);
}

void BallEntity::AddDecal() {
    const std::optional<CastHit> hit =
        Physics::Raycast(GetNode()->Position() + kUp * kRayLift, -kUp, kRayLength, LayerMask::Of(kFloorLayer));
    if (!hit) return;
    Node* ground = hit->collider->GetNode();
    // The template loads in the background, so an early landing may find none and goes without
    // splash and decal.
    if (const std::shared_ptr<Template>& source = Run::Get<SharedDecal>().source) {
        PlayFeiJianEffect(true);
        Node* decal = ProjectDecal(*source, ground, hit->point, hit->normal);
        decal->GetOrAddComponent<DecalController>()->SetColor(m_mainColor);
    }
    // Stands outside the decal branch, so the stage finishes even if the decal has not loaded.
    if (ground->Name() == FinishStageTrigger::kColliderName)
        ground->GetComponentInParent<FinishStageTrigger>()->Finish();
}

void BallEntity::ShowCloseCall() {
    // A run of exactly CloseCallRoadCount floors already counts as a close call.
    if (DataNodeHelper::Instance().GetDataNodeOnceBreakRoadCount() < Constant::Player::CloseCallRoadCount) return;
    // An open tip form replays its tween with the tip; otherwise the same tip is passed along as
    // the form opens.
    if (auto* tips = UIExtension::GetUIForm<TipForm>(UIFormId::TipForm)) {
        tips->PlayTween(Constant::Player::TipQianJunYiFa);
        PlaySound(BallSoundSlot::NearMiss);
    } else {
        UIExtension::OpenUIForm(UIFormId::TipForm, Constant::Player::TipQianJunYiFa);
    }
}

}  // namespace Tarvok

/*
 * Fades decals by a shared frame countdown, whose end each kind handles in its own way:
 * DecalController destroys its node, while DecalControl switches itself off and then runs its
 * callback. DecalControllers also enter a list kept with the run in Awake and leave it in
 * OnDestroy.
 */
#include "game/tower/ball/Decals.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Binder.h"
#include "game/tower/ball/BallEntity.h"

namespace Tarvok {
namespace {

constexpr int kOpaque = 255;

struct LiveDecals {
    std::vector<Ref<DecalController>> list;
};

}  // namespace

TARVOK_COMPONENT(DecalController)
TARVOK_COMPONENT(DecalControl)

void DecalFade::Start() {
    aph = kOpaque;
    IsFade = true;
}

void DecalFade::Update() {
    if (!IsFade) return;
    --aph;
    Surface().color = Color(Vec3(_color), Clamp01(static_cast<float>(aph) / kOpaque));
    // Counting down from 255, the fade ends in the 254th frame. A DecalController that was
    // switched off comes back with 0, drops to -1, which the clamp above turns into no alpha, and
    // is finished at once.
    if (aph > 1) return;
    IsFade = false;
    OnFaded();
}

MeshRenderer& DecalFade::Surface() const {
    return *GetNode()->Require("PROC_PLANE")->GetComponent<MeshRenderer>();
}

const std::vector<Ref<DecalController>>& DecalController::DecalControllerList() {
    return Run::Get<LiveDecals>().list;
}

void DecalController::Bind(Binder& binder) {
    DecalFade::Bind(binder);
    TARVOK_HANDLER(binder, StopBallFeiJianEffect);
}

void DecalController::Awake() {
    Run::Get<LiveDecals>().list.emplace_back(this);
    m_BallEntity = BallEntity::Instance();
}

void DecalController::OnDestroy() {
    if (LiveDecals* decals = Run::Find<LiveDecals>()) std::erase(decals->list, this);
}

void DecalController::SetColor(Color color) {
    _color = color;
    Surface().color = color;
}

void DecalController::StopBallFeiJianEffect() {
    if (m_BallEntity) m_BallEntity->PlayFeiJianEffect(false);
}

void DecalControl::Start() {
    DecalFade::Start();
    // Update rebuilds the colour from _color, so the surface's own has to be read before the first
    // step.
    SetColor();
}

void DecalControl::SetColor() {
    _color = Surface().GetColor();
}

void DecalControl::SetCallback(Owner owner, std::function<void()> callback) {
    m_callbackOwner = owner;
    m_callback = std::move(callback);
}

void DecalControl::OnFaded() {
    SetActive(false);
    if (m_callbackOwner && m_callback) m_callback();
}

}  // namespace Tarvok

/*
 * Shows short-lived labels over the play screen. A BaseHudEntity leaves its content and movement
 * to the action in its data, while a TimeHudEntity projects a point of the world onto the screen
 * in each update and has the play screen hide it when its fade is over. The data of a time label
 * comes from Spawn and goes back in OnHide.
 */
#include "game/tower/screens/HudEntities.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/shell/GameEntry.h"
#include "game/tower/StageForms.h"
#include "game/tower/screens/BattleSceneForm.h"

namespace Tarvok {

TARVOK_COMPONENT(TimePropUI)

Tween FadeHudInAndOut(CanvasGroup* label) {
    // Set at once, so that the label does not flash before the sequence begins. The whole takes
    // 0.3 + 0.5 + 0.3 = 1.1 seconds.
    label->SetAlpha(0);
    return Tween::Sequence(label->GetNode())
        .Append(TweenAlpha(label, 1, kHudFadeSeconds))
        .AppendInterval(kHudHoldSeconds)
        .Append(TweenAlpha(label, 0, kHudFadeSeconds));
}

TARVOK_COMPONENT(BaseHudEntity)

void BaseHudEntity::Bind(Binder& binder) {
    Entity::Bind(binder);
    TARVOK_BIND(binder, Icon, MainText);
}

void BaseHudEntity::OnInit(const UserData& userData) {
    Entity::OnInit(userData);
    canvasGroup = GetComponent<CanvasGroup>();
}

void BaseHudEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    const auto data = DataAs<BaseHudData>();
    if (!data || !data->Parent) return;
    // The parent comes before the action, so that the action can place the label within it.
    GetNode()->SetParent(data->Parent, Keep::World);
    data->Action(*this);
}

std::shared_ptr<TimeHudData> TimeHudData::Spawn(int typeId, Vec3 positon) {
    std::shared_ptr<TimeHudData> data = RecycleData::Spawn(typeId);
    data->Position = positon;
    return data;
}

void TimeHudEntity::OnInit(const UserData& userData) {
    Entity::OnInit(userData);
    canvasGroup = GetComponent<CanvasGroup>();
}

void TimeHudEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    const auto data = DataAs<TimeHudData>();
    const Ref<BattleSceneForm> screen = StageForms::PlayScreen();
    // The play screen is both the parent and the one that hides the label later, so without it the
    // label goes at once.
    if (!data || !screen) return EntityExtension::HideEntity(this);
    Position = data->Position;
    Parent = screen->GetNode();
    GetNode()->SetParent(Parent);
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetLocalScale(Vec3(1));
    Place();
    // Keeps the id and not the entity, as HideTimePropUI looks for the label by its id.
    FadeHudInAndOut(canvasGroup).OnComplete([screen, id = Id()] { screen->HideTimePropUI(id); });
}

void TimeHudEntity::OnHide(const UserData& userData) {
    Entity::OnHide(userData);
    TimeHudData::Despawn(Id());
}

void TimeHudEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    Place();
}

// The template anchors it to the bottom left corner.
void TimeHudEntity::Place() {
    // The viewport runs from 0 to 1, so (0.5, 0.25) in a parent of 1080 by 1920 gives (540, 480).
    GetNode()->SetAnchoredPosition(Vec2(GameEntry::MainCamera()->WorldToViewportPoint(Position)) * Parent->Size());
}

int EntityExtension::ShowTimeHud(std::shared_ptr<TimeHudData> data, int priority) {
    return ShowEntity<TimeHudEntity>("RoadEntity", std::move(data), priority);
}

int EntityExtension::ShowBaseHud(std::shared_ptr<BaseHudData> data, int priority) {
    return ShowEntity<BaseHudEntity>("RoadEntity", std::move(data), priority);
}

}  // namespace Tarvok

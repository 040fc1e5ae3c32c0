#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Tween.h"
#include "game/framework_layer/Entity.h"

// The labels that float over the play screen for a moment.
namespace Tarvok {

class BaseHudEntity;
class CanvasGroup;
class Image;
class Text;

// How long a label takes to come or go, and stays in between.
inline constexpr float kHudFadeSeconds = 0.3f;
inline constexpr float kHudHoldSeconds = 0.5f;

// Fades a label in from nothing and out again.
Tween FadeHudInAndOut(CanvasGroup* label);

class BaseHudData : public EntityData {
public:
    static constexpr int kTypeId = 3104;
    using SetUp = std::function<void(BaseHudEntity&)>;

    BaseHudData(int entityId, int typeId, Node* parent, SetUp action)
        : EntityData(entityId, typeId), Parent(parent), Action(std::move(action)) {}

    Ref<Node> Parent;
    SetUp Action;
};

// An icon and a text. Whoever shows it fills and moves it, through the action in its data.
class BaseHudEntity final : public Entity {
public:
    void Bind(Binder& binder) override;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> Icon;
    Ref<Text> MainText;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
};

class TimeHudData : public RecycleData<TimeHudData> {
public:
    static constexpr int kTypeId = 3103;

    using RecycleData::RecycleData;
    static std::shared_ptr<TimeHudData> Spawn(int typeId, Vec3 positon);
};

// Marks the label of a time prop in a template.
class TimePropUI final : public Component {};

// A label that stays over a point of the tower.
class TimeHudEntity final : public Entity {
private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Place();

    Vec3 Position{0};
    Ref<Node> Parent;
    Ref<CanvasGroup> canvasGroup;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowTimeHud(std::shared_ptr<TimeHudData> data, int priority = 0);
int ShowBaseHud(std::shared_ptr<BaseHudData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok

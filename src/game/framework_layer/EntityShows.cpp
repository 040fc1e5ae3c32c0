/*
 * Every function here forwards to ShowEntity with three choices fixed: the data type it accepts,
 * the entity class given as template argument and the group name given as text. The caller's
 * priority and the int that comes back pass through unchanged. Class and group are chosen
 * independently, so several classes share one group. To move an entity to another group, change
 * the text; to change its behaviour, change the class.
 */
#include "game/features/shop/ShopCells.h"
#include "game/features/shop/UIBallShopEntity.h"
#include "game/features/shop/UICardShopEntity.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UIEffectEntity.h"
#include "game/merge/board/UI3DBallEntity.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/tower/PropEntity.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadEntity.h"
#include "game/tower/road/RoadShadowEntity.h"
#include "game/tower/screens/HudEntities.h"

// Binds each kind of entity to its logic and its group.
namespace Tarvok::EntityExtension {

int ShowSceneObject(std::shared_ptr<SceneObjectEntityData> data, int priority) {
    return ShowEntity<SceneObjectEntity>("SceneObjectEntity", data, priority);
}

// Shares the group of ShowSceneObject but runs its own class. It takes PropData, whereas ShowProp
// takes PropEntityData.
int ShowPropCloudObject(std::shared_ptr<PropData> data, int priority) {
    return ShowEntity<PropCloudEntity>("SceneObjectEntity", data, priority);
}

int ShowRoad(std::shared_ptr<RoadEntityData> data, int priority) {
    return ShowEntity<RoadEntity>("RoadEntity", data, priority);
}

// Shadows join the group of the roads themselves, so a change to that group touches both.
int ShowRoadShadow(std::shared_ptr<RoadShadowEntityData> data, int priority) {
    return ShowEntity<RoadShadowEntity>("RoadEntity", data, priority);
}

int ShowProp(std::shared_ptr<PropEntityData> data, int priority) {
    return ShowEntity<PropEntity>("RoadEntity", data, priority);
}

int ShowBall(std::shared_ptr<BallData> data, int priority) {
    return ShowEntity<BallEntity>("Ball", data, priority);
}

int ShowUICell(std::shared_ptr<UICellData> data, int priority) {
    return ShowEntity<UICellEntity>("UICellEntity", data, priority);
}

int ShowUIBall(std::shared_ptr<UIBallData> data, int priority) {
    return ShowEntity<UIBallEntity>("UIBallEntity", data, priority);
}

// Class and group have different names here, so a search for one does not find the other.
int ShowUIUserBall(std::shared_ptr<UI3DBallData> data, int priority) {
    return ShowEntity<UI3DBallEntity>("UIUserBallEntity", data, priority);
}

int ShowUIBallShop(std::shared_ptr<UIBallShopData> data, int priority) {
    return ShowEntity<UIBallShopEntity>("UIShopItemEntity_Gacha", data, priority);
}

int ShowUICardShop(std::shared_ptr<UICardShopData> data, int priority) {
    return ShowEntity<UICardShopEntity>("UIShopItemEntity_Card", data, priority);
}

// Both HUD functions use "RoadEntity" as well, which makes five kinds in that group: road, road
// shadow, prop, time HUD and base HUD.
int ShowTimeHud(std::shared_ptr<TimeHudData> data, int priority) {
    return ShowEntity<TimeHudEntity>("RoadEntity", data, priority);
}

int ShowBaseHud(std::shared_ptr<BaseHudData> data, int priority) {
    return ShowEntity<BaseHudEntity>("RoadEntity", data, priority);
}

int ShowUIEffect(std::shared_ptr<UIEffectData> data, int priority) {
    return ShowEntity<UIEffectEntity>("UIEffect", data, priority);
}

}  // namespace Tarvok::EntityExtension

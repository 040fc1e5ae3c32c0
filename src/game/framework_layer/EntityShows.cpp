#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UIEffectEntity.h"

// Binds each kind of entity to its logic and its group.
namespace Tarvok::EntityExtension {

// PENDING(SceneObjectEntity): define ShowSceneObject as ShowEntity<SceneObjectEntity>("SceneObjectEntity", data,
// priority)

// PENDING(PropCloudEntity): define ShowPropCloudObject as ShowEntity<PropCloudEntity>("SceneObjectEntity", data,
// priority)

// PENDING(RoadEntity): define ShowRoad as ShowEntity<RoadEntity>("RoadEntity", data, priority)

// PENDING(RoadShadowEntity): define ShowRoadShadow as ShowEntity<RoadShadowEntity>("RoadEntity", data, priority)

// PENDING(PropEntity): define ShowProp as ShowEntity<PropEntity>("RoadEntity", data, priority)

// PENDING(BallEntity): define ShowBall as ShowEntity<BallEntity>("Ball", data, priority)

// PENDING(UICellEntity): define ShowUICell as ShowEntity<UICellEntity>("UICellEntity", data, priority)

// PENDING(UIBallEntity): define ShowUIBall as ShowEntity<UIBallEntity>("UIBallEntity", data, priority)

// PENDING(UI3DBallEntity): define ShowUIUserBall as ShowEntity<UI3DBallEntity>("UIUserBallEntity", data, priority)

// PENDING(UIBallShopEntity): define ShowUIBallShop as ShowEntity<UIBallShopEntity>("UIShopItemEntity_Gacha", data,
// priority)

// PENDING(UICardShopEntity): define ShowUICardShop as ShowEntity<UICardShopEntity>("UIShopItemEntity_Card", data,
// priority)

// PENDING(TimeHudEntity): define ShowTimeHud as ShowEntity<TimeHudEntity>("RoadEntity", data, priority)

// PENDING(BaseHudEntity): define ShowBaseHud as ShowEntity<BaseHudEntity>("RoadEntity", data, priority)

int ShowUIEffect(std::shared_ptr<UIEffectData> data, int priority) {
    return ShowEntity<UIEffectEntity>("UIEffect", data, priority);
}

}  // namespace Tarvok::EntityExtension

/*
 * Takes the typed data of a shown ball model and puts its node on the layer that data names,
 * "3DUI" unless the caller changed it.
 */
#include "game/merge/board/UI3DBallEntity.h"

#include <utility>

#include "game/framework_layer/EntityExtension.h"

namespace Tarvok {

void UI3DBallEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    balldata = DataAs<UI3DBallData>();
    GetNode()->SetLayer(Layer::Named(balldata->NameLayerMask));
}

int EntityExtension::ShowUIUserBall(std::shared_ptr<UI3DBallData> data, int priority) {
    return ShowEntity<UI3DBallEntity>("UIUserBallEntity", std::move(data), priority);
}

}  // namespace Tarvok

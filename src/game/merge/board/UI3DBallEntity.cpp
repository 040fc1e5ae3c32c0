#include "game/merge/board/UI3DBallEntity.h"

namespace Tarvok {

void UI3DBallEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    balldata = DataAs<UI3DBallData>();
    GetNode()->SetLayer(Layer::Named(balldata->NameLayerMask));
}

}  // namespace Tarvok

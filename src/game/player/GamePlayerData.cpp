/*
 * On a pause, walks the records listed in DataManager and saves each; a resume does nothing.
 */
#include "game/player/GamePlayerData.h"

#include "engine/scene/Binder.h"
#include "game/player/Data.h"

namespace Tarvok {

TARVOK_COMPONENT(GamePlayerData);

void GamePlayerData::OnApplicationPause(bool paused) {
    if (!paused) return;
    for (IData* data : DataManager::Instance().datas) data->Save();
}

}  // namespace Tarvok

/*
 * Reads the chosen ball's table row on every call, so a newly chosen ball counts at once.
 */
#include "game/player/PlayerDataHelper.h"

#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"

namespace Tarvok {

float PlayerDataHelper::GetBallGScale() {
    const DRBall* ball = CommonDao::Instance().GetBallInfo(PlayerService::Instance().GetCurrentBallId());
    return ball ? ball->GScale : 1;
}

}  // namespace Tarvok

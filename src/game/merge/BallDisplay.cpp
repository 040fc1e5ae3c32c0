/*
 * Finds a ball's table row, tells whether the player has the ball, and puts its icon on an image.
 */
#include "game/merge/BallDisplay.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/common/UIUtils.h"
#include "game/player/CommonDao.h"
#include "game/player/PlayerService.h"

namespace Tarvok::BallDisplay {

const DRBall& Row(int ballId) {
    if (const DRBall* row = CommonDao::Instance().GetBallInfo(ballId)) return *row;
    throw std::out_of_range(fmt::format("The Ball table has no ball {}.", ballId));
}

bool IsUnlocked(int ballId) {
    PlayerService& player = PlayerService::Instance();
    // The level itself is still locked: with BallLevel 8, ball 7 is unlocked and ball 8 is not.
    // Only ids from kFirstSkinId up are looked up as skins.
    return (ballId >= kFirstSkinId && player.HasSkin(ballId)) || ballId < player.UserData().BallLevel;
}

void ShowIcon(Image* image, const DRBall& ball, bool setNativeSize) {
    UIUtils::UpdateImageInAtlas(image, "UIBallAtlas", ball.IconPath, setNativeSize);
}

}  // namespace Tarvok::BallDisplay

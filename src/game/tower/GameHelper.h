#pragma once

#include "game/framework_layer/Singletons.h"
#include "game/tower/GameMode.h"

namespace Tarvok {

enum class BallBattleState { Normal, Invincible };
// Move while the player presses.
enum class BallMoveState { Idle, Move };

// The state that the tower, the ball and the screens of a stage share.
class GameHelper : public Singleton<GameHelper> {
public:
    Tarvok::PlayState PlayState = Tarvok::PlayState::Start;
    Tarvok::BallBattleState BallBattleState = Tarvok::BallBattleState::Normal;
    Tarvok::BallMoveState BallMoveState = Tarvok::BallMoveState::Idle;
    float DecalZOffset = 0;
    float BaseFloorScale = 1;   // of a floor when the stage's floors keep their size
    float PowerFillAmount = 0;  // the power gauge, 0 to 1

    // Opens the home screen and puts away the tower, the ball and the stage's forms.
    void BackToHomeFromBattle();
};

}  // namespace Tarvok

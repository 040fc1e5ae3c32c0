#pragma once

#include "game/framework_layer/Singletons.h"
#include "game/tower/GameMode.h"

namespace Tarvok {

enum class BallBattleState { Normal, Invincible };
// Move while the player presses.
enum class BallMoveState { Idle, Move };

// The state that the tower, the ball and the screens of a stage share. Anyone reads the fields; they change only
// through the operations below, so that each change of the stage is found here by name.
class GameHelper : public Singleton<GameHelper> {
public:
    Tarvok::PlayState PlayState = Tarvok::PlayState::Start;
    Tarvok::BallBattleState BallBattleState = Tarvok::BallBattleState::Normal;
    Tarvok::BallMoveState BallMoveState = Tarvok::BallMoveState::Idle;
    float DecalZOffset = 0;
    float BaseFloorScale = 1;   // of a floor when the stage's floors keep their size
    float PowerFillAmount = 0;  // the power gauge, 0 to 1

    // The stage is being played: it starts or restarts, or the ball comes back to life.
    void PlayStage() { PlayState = Tarvok::PlayState::Start; }
    // The ball has died; the revive screen may still bring it back.
    void FailStage() { PlayState = Tarvok::PlayState::Fail; }
    // The finish platform has passed the stage.
    void PassStage() { PlayState = Tarvok::PlayState::Success; }
    // No stage runs: from start-up until the home screen first opens, and on the way home.
    void ExitStage() { PlayState = Tarvok::PlayState::Exit; }
    // Opens the home screen and puts away the tower, the ball and the stage's forms.
    void BackToHomeFromBattle();

    // A revived ball plays on invincible, with a full gauge.
    void ReviveBall();
    void StartInvincibility() { BallBattleState = Tarvok::BallBattleState::Invincible; }
    void EndInvincibility() { BallBattleState = Tarvok::BallBattleState::Normal; }
    // The player presses, which makes the ball fall, and lets go.
    void PressBall() { BallMoveState = Tarvok::BallMoveState::Move; }
    void ReleaseBall() { BallMoveState = Tarvok::BallMoveState::Idle; }

    // The gauge keeps between 0 and 1.
    void AddPower(float share);
    void SetPower(float share);

    // From the brick row of a new layout; BaseFloorScale follows from it.
    void SetDecalZOffset(float decalZOffset);
};

}  // namespace Tarvok

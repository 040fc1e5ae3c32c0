#pragma once

#include "game/framework_layer/Singletons.h"
#include "game/player/GameMode.h"

namespace Tarvok {

enum class BallBattleState { Normal, Invincible };
// Move while the player presses.
enum class BallMoveState { Idle, Move };

// The state that the tower, the ball and the screens of a stage share. Anyone reads it; it changes only through the
// operations below, so that each change of the stage is found here by name.
class GameHelper : public Singleton<GameHelper> {
public:
    Tarvok::PlayState PlayState() const { return m_playState; }
    Tarvok::BallBattleState BallBattleState() const { return m_ballBattleState; }
    Tarvok::BallMoveState BallMoveState() const { return m_ballMoveState; }
    float DecalZOffset() const { return m_decalZOffset; }
    // Of a floor when the stage's floors keep their size.
    float BaseFloorScale() const { return m_baseFloorScale; }
    // The power gauge, 0 to 1.
    float PowerFillAmount() const { return m_powerFillAmount; }

    // The stage is being played: it starts or restarts, or the ball comes back to life.
    void PlayStage() { m_playState = Tarvok::PlayState::Start; }
    // The ball has died; the revive screen may still bring it back.
    void FailStage() { m_playState = Tarvok::PlayState::Fail; }
    // The finish platform has passed the stage.
    void PassStage() { m_playState = Tarvok::PlayState::Success; }
    // No stage runs: from start-up until the home screen first opens, and on the way home.
    void ExitStage() { m_playState = Tarvok::PlayState::Exit; }
    // Opens the home screen and puts away the tower, the ball and the stage's forms.
    void BackToHomeFromBattle();

    // A revived ball plays on invincible, with a full gauge.
    void ReviveBall();
    void StartInvincibility() { m_ballBattleState = Tarvok::BallBattleState::Invincible; }
    void EndInvincibility() { m_ballBattleState = Tarvok::BallBattleState::Normal; }
    // The player presses, which makes the ball fall, and lets go.
    void PressBall() { m_ballMoveState = Tarvok::BallMoveState::Move; }
    void ReleaseBall() { m_ballMoveState = Tarvok::BallMoveState::Idle; }

    // The gauge keeps between 0 and 1.
    void AddPower(float share);
    void SetPower(float share);

    // From the brick row of a new layout; BaseFloorScale follows from it.
    void SetDecalZOffset(float decalZOffset);

private:
    Tarvok::PlayState m_playState = Tarvok::PlayState::Start;
    Tarvok::BallBattleState m_ballBattleState = Tarvok::BallBattleState::Normal;
    Tarvok::BallMoveState m_ballMoveState = Tarvok::BallMoveState::Idle;
    float m_decalZOffset = 0;
    float m_baseFloorScale = 1;
    float m_powerFillAmount = 0;
};

}  // namespace Tarvok

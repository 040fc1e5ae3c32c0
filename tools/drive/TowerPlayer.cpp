/*
 * Plays the tower by looking ahead. YawAt predicts how far the tower will have turned when the
 * ball reaches a floor, MeetsBlack turns that into a yes or no for the floor, and the player
 * presses or releases on the strength of it. Act decides once a frame, through Wait while the
 * pointer is up and Hold while it is down, and only queues input; the frame stepped afterwards
 * delivers it. Die has a rule of its own and shares only Press and Release.
 */
#include "drive/TowerPlayer.h"

#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "game/shell/Constant.h"
#include "game/tower/GameHelper.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

constexpr Vec2 kPressPoint{540, 700};
constexpr float kTouchHeight = 0.31f;  // of the falling ball above a floor
constexpr float kBallYaw = 180;

constexpr float kSecondsOfMargin = 0.07f;  // of the tower's turn, kept from a black piece's edge
constexpr double kPatienceSeconds = 2;     // after which one floor at a time will do
constexpr float kLeastSafeGauge = 0.2f;

bool IsRunning() {
    return GameHelper::Instance().PlayState() == PlayState::Start;
}

// Invincibility with a gauge of 0.2 or less does not count, as it could run out during the fall.
bool IsSafelyInvincible() {
    const GameHelper& game = GameHelper::Instance();
    return game.BallBattleState() == BallBattleState::Invincible && game.PowerFillAmount() > kLeastSafeGauge;
}

// Grows with the tower's speed: at 100 degrees a second it is 1 + 100 * 0.07 = 8 degrees.
float Margin() {
    RoadHelper& road = *RoadHelper::Instance();
    return 1 + std::abs(road.LevelToSpeed(road.BreakTotalRoad())) * kSecondsOfMargin;
}

// The tower's yaw by the time the ball gets there.
float YawAt(RoadHelper& road, int floor, float ballHeight) {
    float yaw = road.GetNode()->LocalEulerAngles().y;
    // Adds up the turn floor by floor, since each floor has its own speed. A drop of 1 at fall
    // speed 10, while the tower turns at 90, adds 9 degrees. A ball already below touching height
    // adds nothing.
    for (int next = road.BreakTotalRoad(); next <= floor; ++next) {
        const float drop = std::max(ballHeight - TowerRules::FloorHeight(next) - kTouchHeight, 0.0f);
        yaw += road.LevelToSpeed(next) * drop / Constant::Player::BallMoveSpeed;
        ballHeight -= drop;
    }
    return yaw;
}

bool HasBlack(const std::vector<RoadEntity*>& pieces) {
    return std::ranges::any_of(pieces, &RoadEntity::IsObstacle);
}

}  // namespace

bool MeetsBlack(int floorsBelowTop, float margin) {
    RoadHelper* road = RoadHelper::Instance();
    const BallEntity* ball = BallEntity::Instance();
    if (!road || !ball) return false;
    // Floors are numbered from the start of the road, so the number broken is the index of the top
    // one left.
    const int floor = road->BreakTotalRoad() + floorsBelowTop;
    const std::vector<RoadEntity*> pieces = road->PiecesOf(floor);
    if (!HasBlack(pieces)) return false;
    const float yaw = YawAt(*road, floor, ball->GetNode()->Position().y);
    // Half the angle of a piece, plus the margin: with 12 pieces 15 degrees, and 23 with a margin
    // of 8. A negative margin narrows the target, as Die wants.
    const float reach = 180.0f / road->RoadNeedRoadEntityCount() + margin;
    return std::ranges::any_of(pieces, [&](const RoadEntity* piece) {
        // Wrapping to one turn puts the ball's 180 in the middle, so the plain difference is the
        // shortest angle: -170 becomes 190, which is 10 away.
        return piece->IsObstacle() &&
               std::abs(Repeat(yaw + piece->GetNode()->LocalEulerAngles().y, 360) - kBallYaw) <= reach;
    });
}

void TowerPlayer::Act() {
    const bool canPlay = IsRunning() && BallEntity::Instance() && RoadHelper::Instance();
    // Lets go when the stage ends under a held pointer; with nothing held Release does nothing.
    if (!canPlay) return Release();
    if (m_pressing)
        Hold();
    else
        Wait();
}

void TowerPlayer::Wait() {
    if (Clock::Time() < m_readyAt) return;
    if (IsSafelyInvincible() || !SeesBlack(m_skill.floorsInSight, Margin())) return Press();
    // After two seconds of waiting, a clear top floor is enough.
    if (Clock::Time() < m_readyAt + kPatienceSeconds || SeesBlack(1, Margin())) return;
    Press();
    // Set after Press, which clears it.
    m_oneFloorOnly = true;
}

void TowerPlayer::Hold() {
    // The moment is drawn once per press and kept, even if the black piece turns away again.
    if (!m_releaseAt && !IsSafelyInvincible() && SeesBlack(m_skill.floorsInSight, 1))
        m_releaseAt = Clock::Time() + DrawReaction();
    // A release before the first floor would hurry the ball on to a piece that was not aimed at.
    if (m_pressedOn == RoadHelper::Instance()->BreakTotalRoad()) return;
    if (m_oneFloorOnly || (m_releaseAt && Clock::Time() >= *m_releaseAt)) Release();
}

float TowerPlayer::DrawReaction() {
    // With the default skill this lies between 0.16 and 0.24 seconds.
    const float reaction = m_skill.reactionSeconds * (1 + m_chance.Range(-1.0f, 1.0f) * m_skill.unevenness);
    // Turns an even draw into an exponential delay: a mean of 0.1 and a draw of 0.5 add about 0.07
    // seconds. Without lapses no second number is drawn.
    return m_skill.lapseSeconds > 0 ? reaction - m_skill.lapseSeconds * std::log(1 - m_chance.Value()) : reaction;
}

bool TowerPlayer::SeesBlack(int floors, float margin) const {
    for (int floor = 0; floor < floors; ++floor)
        if (MeetsBlack(floor, margin)) return true;
    return false;
}

void TowerPlayer::Press() {
    Input::QueuePress(CanvasScaler::CanvasToScreen(kPressPoint));
    m_pressing = true;
    // Hold and Die compare this with the floor now on top to tell whether the press has broken
    // one.
    m_pressedOn = RoadHelper::Instance()->BreakTotalRoad();
    m_releaseAt.reset();
    m_oneFloorOnly = false;
}

void TowerPlayer::Release() {
    // Clears the flag and tests its old value, so a repeated call queues nothing and does not put
    // off m_readyAt.
    if (!std::exchange(m_pressing, false)) return;
    Input::QueueRelease();
    m_readyAt = Clock::Time() + m_skill.reactionSeconds;
}

void TowerPlayer::LetGo() {
    Release();
    // The release is only queued until a frame is played.
    m_driver.Step();
}

bool TowerPlayer::Play(int mostFrames) {
    for (int frame = 0; frame < mostFrames && IsRunning(); ++frame) {
        Act();
        m_driver.Step();
    }
    LetGo();
    return !IsRunning();
}

bool TowerPlayer::Die(int mostFrames) {
    const RoadHelper& road = *RoadHelper::Instance();
    for (int frame = 0; frame < mostFrames && IsRunning(); ++frame) {
        const bool isMortal = GameHelper::Instance().BallBattleState() == BallBattleState::Normal;
        if (m_pressing) {
            // One floor for each press, so that the next one is judged afresh.
            if (m_pressedOn < road.BreakTotalRoad()) Release();
        } else if (Clock::Time() >= m_readyAt && isMortal) {
            // A floor without black is broken to get on. On one that has black the press waits
            // until a piece is well under the ball: with 12 pieces and a margin of 8, within 7
            // degrees of its middle.
            if (!HasBlack(road.PiecesOf(road.BreakTotalRoad())) || MeetsBlack(0, -Margin())) Press();
        }
        m_driver.Step();
    }
    LetGo();
    return GameHelper::Instance().PlayState() == PlayState::Fail;
}

}  // namespace Tarvok
